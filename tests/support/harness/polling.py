"""Waiting by polling: every wait in the harness has a deadline and says what it waited for."""
import time


class WaitTimeout(AssertionError):
    """A condition did not come true in time; an assertion failure, so the test fails."""


def wait_until(condition, timeout, what, interval=0.02):
    """Returns the first truthy value of `condition()`, or raises WaitTimeout after `timeout` s.

    `what` completes the sentence "timed out after N s waiting for ..."; it may be a callable,
    evaluated only on failure, to report the state at that moment.
    """
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            text = what() if callable(what) else what
            raise WaitTimeout(f"timed out after {timeout:g} s waiting for {text}")
        time.sleep(interval)


def wait_for(look, accept, timeout, what, describe, interval=0.02):
    """Looks again and again (`look()`) until `accept(seen)` holds and returns what was seen
    then; after `timeout` s raises WaitTimeout naming `what` and `describe(seen)` of the last
    thing seen. For what must not be judged by one look, such as the screen right after a
    change: its picture reaches the X server a moment later."""
    last = []

    def accepted():
        last[:] = [look()]
        return last if accept(last[0]) else None

    return wait_until(accepted, timeout, lambda: f"{what}; last saw {describe(last[0])}", interval)[0]
