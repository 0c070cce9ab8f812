# Writes a C++ source that holds the question files as byte arrays, so the app
# carries its questions and reads nothing from disk. Run as
#   cmake -DQUESTION_DIR=<dir> -DOUTPUT=<file.cpp> -P embed_questions.cmake
set(body "")
set(cases "")
foreach(n RANGE 1 10)
  if(n LESS 10)
    set(nn "0${n}")
  else()
    set(nn "${n}")
  endif()
  set(file "${QUESTION_DIR}/exam${nn}.txt")
  if(EXISTS "${file}")
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n" bytes "${bytes}")
    string(APPEND body "constexpr char kExam${nn}[] = {\n${bytes}'\\0'};\n")
    string(APPEND cases "    case ${n}: return {kExam${nn}, ${size}};\n")
  endif()
endforeach()
set(text "// Generated from artwork/questions/*.txt when the app is built; edit those files.
#include \"artwork/question_content.h\"

namespace artwork::questions {

namespace {
${body}} // namespace

std::string_view embedded_file(int exam) {
    switch (exam) {
${cases}    default: return {};
    }
}

} // namespace artwork::questions
")
# Only a changed text touches the output, so an unchanged file rebuilds nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
