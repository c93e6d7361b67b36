// Keeps a library target valid while its folder has no sources yet, and
// gives the test programs' precompiled headers a target that owns them.
