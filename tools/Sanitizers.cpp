// Linked into every program of the sanitizer builds, so that they report our own leaks and no one else's, and so that
// a race fails the test that shows it, even in a process that the test forks.

// Fontconfig keeps its configuration until the process ends, behind offsets that do not look like pointers.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// What a graphics driver keeps in its globals would look lost once it is unloaded, so nothing is unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

extern "C" const char* __tsan_default_options()
{
    return "halt_on_error=1";
}
