// access_violation
// Writes through a null pointer: the harness's own tests check with it that a crashing
// program is reported as a crash and leaves nothing behind.
int wmain()
{
    volatile int* volatile target = nullptr;
    *target = 1;
    return 0;
}
