# Writes the C++ source that holds the page's template and its script
# bundle as two texts, so that placegen-view carries them and its build
# needs no node (the bundle is committed; tools/build-page makes it).
#   cmake -DTEMPLATE=page.html -DSCRIPT=field.bundle.js -DOUTPUT=page_assets.cpp -P embed_page.cmake
# The texts go in as raw string literals, each cut into pieces that stay
# well within what compilers take in one literal.
set(delimiter "placegen_page")
set(piece_size 16000)

function(append_text_literal out_var name path)
  file(READ "${path}" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${path} holds the literal's delimiter )${delimiter}\"")
  endif()
  string(LENGTH "${text}" length)
  set(literal "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${text}" ${at} ${piece_size} piece)
    string(APPEND literal "    R\"${delimiter}(${piece})${delimiter}\"\n")
    math(EXPR at "${at} + ${piece_size}")
  endwhile()
  if(literal STREQUAL "")
    set(literal "    \"\"\n")
  endif()
  set(${out_var} "${${out_var}}extern const char ${name}[];\nconst char ${name}[] =\n${literal};\n" PARENT_SCOPE)
endfunction()

set(source "// Made by cmake/embed_page.cmake from src/view/page/page.html and\n")
string(APPEND source "// src/view/page/field.bundle.js; not to be edited.\n")
string(APPEND source "#include \"view/page/page_assets.h\"\n\n")
# The pieces make one literal longer than the 65536 characters every
# compiler must take; GCC and Clang take it.
string(APPEND source "#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n")
string(APPEND source "namespace placegen::view {\n\n")
append_text_literal(source kPageTemplateText "${TEMPLATE}")
append_text_literal(source kPageScriptText "${SCRIPT}")
string(APPEND source "\nconst std::string_view kPageTemplate(kPageTemplateText, sizeof kPageTemplateText - 1);\n")
string(APPEND source "const std::string_view kPageScript(kPageScriptText, sizeof kPageScriptText - 1);\n")
string(APPEND source "\n}  // namespace placegen::view\n")
file(WRITE "${OUTPUT}.new" "${source}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
