"""What the running saver shows, read from screenshots: its two turning disks over the
desktop photograph.

A disk is found as a region where the screenshot differs from the desktop picture. The
platform's elliptic region leaves out the right and bottom edge of its rectangle, so the
disk of a square of side s is s - 1 pixels across, with the square's top-left corner at the
region's. A disk counts as seen only when its content is, pixel for pixel, the engine's own
rotation of the photograph's square under it (harness.fx) by one of the angles the test
expects, and the corners of its square outside the circle show the backdrop. Shots in which
the disks overlap, or still wait at their design places, are not clean and are told apart
from wrong pixels only by trying the next shot.
"""
from dataclasses import dataclass

import numpy as np

from harness import fx
from harness.polling import wait_until
from harness.regions import difference_mask, regions

# Colour of a disk before the first frame paints it.
DESIGN_GREY = (0x80, 0x80, 0x80)
# A ring of the disk, as fractions of its radius, far from the rim and from the centre;
# the turn is estimated there.
_RING = (0.8, 0.9)
# How far, in degrees, the estimate may be from the frame's angle.
_ESTIMATE_TOLERANCE = 3
# How a problem starts when a region is not one whole disk.
_NOT_A_DISK = "not one disk"
# The rim: pixels this close to the circle may show either the disk or the backdrop.
_RIM = 1.0


@dataclass(frozen=True)
class Disk:
    left: int
    top: int
    side: int  # of the square; the disk is side - 1 across
    angle: int  # the frame's angle that the content matches

    @property
    def centre(self):
        radius = (self.side - 1) / 2
        return self.left + radius, self.top + radius


@dataclass
class Shot:
    disks: list
    problems: list  # why a region is not a seen disk; empty for a clean shot

    @property
    def clean(self):
        return not self.problems


def _estimated_turn(seen, left, top, screen):
    """The clockwise turn of a disk's content in degrees, read from the colours.

    The desktop picture's red grows to the right and its green downwards, so a pixel's
    colour tells roughly where in the photograph it came from.
    """
    side = seen.shape[0]
    y, x = np.mgrid[0:side, 0:side].astype(float)
    centre = (side - 1) / 2
    shown_x, shown_y = x - centre, y - centre
    radius = np.hypot(shown_x, shown_y)
    ring = (radius > _RING[0] * centre) & (radius < _RING[1] * centre)
    if not ring.any():  # a speck of a few pixels has no ring to read a turn from
        return float("nan")
    source_x = seen[..., 0].astype(float) * (screen.width - 1) / 255 - left - centre
    source_y = seen[..., 1].astype(float) * (screen.height - 1) / 255 - top - centre
    turn = np.exp(1j * (np.arctan2(shown_y, shown_x) - np.arctan2(source_y, source_x)))[ring].mean()
    return float(np.degrees(np.angle(turn))) % 360


def _degrees_apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def _mismatch(seen, square, turned, ours):
    """Why `seen` (the screen over a disk's square) is not the square's disk turned to
    `turned`, or None when it is. Only the pixels in `ours` count: the others belong to
    the other disk, which may cover a corner of this one's square."""
    side = seen.shape[0]
    y, x = np.mgrid[0:side, 0:side]
    radius = (side - 1) / 2
    distance = np.hypot(x + 0.5 - radius, y + 0.5 - radius)
    shows_turn = (seen == turned).all(axis=2)
    shows_backdrop = (seen == square).all(axis=2)
    inside = int((ours & ~shows_turn & (distance < radius - _RIM)).sum())
    corners = int((ours & ~shows_backdrop & (distance > radius + _RIM)).sum())
    rim = int((ours & ~shows_turn & ~shows_backdrop).sum())
    if inside or corners or rim:
        return (f"{inside} pixels inside the circle differ from the turned square, {corners} in the "
                f"corners from the backdrop, {rim} show neither")
    return None


def _disk_in(region, labels, shot, desktop, screen, angles, anti_alias):
    """(Disk, None) for a region that is a seen disk, else (None, why not)."""
    left, top, right, bottom = region.box
    if right - left != bottom - top:
        return None, f"{_NOT_A_DISK}: {region.box} is not square (overlapping disks?)"
    side = right - left + 1
    seen = shot[top:top + side, left:left + side]
    square = desktop[top:top + side, left:left + side]
    if seen.shape[:2] != (side, side):
        return None, f"{_NOT_A_DISK}: {region.box} reaches the screen's edge"
    ours = np.isin(labels[top:top + side, left:left + side], (0, region.number))
    estimate = _estimated_turn(seen[:-1, :-1], left, top, screen)
    candidates = sorted((a for a in angles if _degrees_apart(a, estimate) <= _ESTIMATE_TOLERANCE),
                        key=lambda a: _degrees_apart(a, estimate))
    tried = []
    for angle in candidates:
        problem = _mismatch(seen, square, fx.rotate(square, angle, anti_alias), ours)
        if problem is None:
            return Disk(left, top, side, angle), None
        tried.append(f"at {angle} degrees {problem}")
    return None, f"region {region.box}, turned about {estimate:.1f} degrees: " + (
        "; ".join(tried) or "no expected angle is near that")


def read_shot(machine, angles, anti_alias, backdrop=None):
    """The disks of one screenshot whose content matches one of `angles`, turned out of
    `backdrop` (by default the machine's desktop picture, which the saver photographs)."""
    backdrop = backdrop or machine.desktop
    picture = machine.screenshot()
    found, labels = regions(difference_mask(picture, backdrop))
    shot, desktop = np.asarray(picture), np.asarray(backdrop)
    result = Shot([], [])
    for region in found:
        disk, problem = _disk_in(region, labels, shot, desktop, machine.screen, angles, anti_alias)
        if disk:
            result.disks.append(disk)
        else:
            result.problems.append(problem)
    return result


def wait_clean_shot(machine, angles, anti_alias, disks=2, timeout=20, backdrop=None):
    """The first clean screenshot showing at least `disks` seen disks (see read_shot for
    `backdrop`); on a timeout, says what the last shots showed."""
    recent, mismatched = [], []

    def clean():
        shot = read_shot(machine, angles, anti_alias, backdrop)
        recent[:] = (recent + [shot])[-3:]
        if any(not problem.startswith(_NOT_A_DISK) for problem in shot.problems):
            mismatched[:] = [shot]
        return shot if shot.clean and len(shot.disks) >= disks else None

    def report():
        described = [f"disks {s.disks}, problems {s.problems}" for s in mismatched + recent]
        return f"a clean shot of {disks} or more disks; the last shot with wrong pixels, then the last shots: " + \
            " | ".join(described)

    return wait_until(clean, timeout, report, interval=0)


def _grey_pixels(shot):
    return int((np.asarray(shot) == DESIGN_GREY).all(axis=2).sum())


def showing_design_places(shot):
    """True while grey disks wait at their design places (before the first frame)."""
    return _grey_pixels(shot) > 10_000


def _describe_grey(shot):
    return f"a shot with {_grey_pixels(shot)} pixels of the disks' design grey"


def wait_design_places(machine, timeout=10):
    """The first shot that shows the grey disks at their design places."""
    return machine.wait_for_screen(showing_design_places, "the grey disks at their design places", _describe_grey,
                                   timeout)


def wait_animating(machine, changes=2, timeout=20):
    """Waits for the first frame, then until the screen has changed `changes` times: the
    saver has gone through frames, and so through yields, since this call."""
    previous = machine.wait_for_screen(lambda shot: not showing_design_places(shot), "the saver's first frame",
                                       _describe_grey, timeout)
    for _ in range(changes):
        before = previous.tobytes()
        previous = machine.wait_for_screen(lambda shot: shot.tobytes() != before, "the saver's picture to change",
                                           lambda shot: "the same picture as the shot before", timeout)


def wait_desktop(machine, what, timeout=10):
    """Waits until the screen shows exactly the desktop picture."""
    return machine.wait_for_picture(machine.desktop, what, timeout)
