// Linked into every program of the sanitizer build, so that it reports our own leaks and no one else's.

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
