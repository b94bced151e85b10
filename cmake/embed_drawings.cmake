# Writes OUTPUT, a source file that holds the SVG files DRAWINGS.

set(source "#include \"platform/resources/define.h\"\n\n")
set(count 0)
foreach(drawing IN LISTS DRAWINGS)
    cmake_path(GET drawing STEM name)
    file(READ ${drawing} svg)
    math(EXPR count "${count} + 1")
    string(APPEND source "const res::Drawing kDrawing${count}{\"${name}\", R\"svg(${svg})svg\"};\n")
endforeach()
file(WRITE ${OUTPUT} "${source}")
