// The start's libraries: a library of no code of its own, linked against every library that the
// console loads by name as it starts (app/CMakeLists.txt), so that the dynamic linker maps them
// all in one walk through what they depend on.
