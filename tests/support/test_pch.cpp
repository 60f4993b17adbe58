// The precompiled header of the test binaries is built from this file.
