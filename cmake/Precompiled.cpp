// Holds the precompiled headers that the targets of the code reuse; compiles to nothing.
