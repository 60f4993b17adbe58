// Builds the precompiled header once for every target that reuses it.
