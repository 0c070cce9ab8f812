# Checks the question files and writes a C++ source that holds them as byte
# arrays, so the app carries its questions and reads nothing from disk. Run as
#   cmake -DCHECKER=<check-questions> "-DQUESTION_FILES=<dir>/exam01.txt;..."
#         -DOUTPUT=<file.cpp> -P embed_questions.cmake
# with the files CMake found for artwork/questions/exam*.txt. A file with a
# fault stops the build with the checker's message, which names the exam, the
# question and the line; nothing is written then.
# The checker's messages go straight to the build's output, one fault a line.
execute_process(COMMAND "${CHECKER}" ${QUESTION_FILES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The question files have the faults above; mend them and build again.")
endif()

set(body "")
set(cases "")
list(SORT QUESTION_FILES)
foreach(file IN LISTS QUESTION_FILES)
  # The checker has made sure each name is examNN.txt for an exam 1 to 10.
  get_filename_component(name "${file}" NAME_WE)
  string(SUBSTRING "${name}" 4 2 nn)
  math(EXPR n "1${nn} - 100")
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n" bytes "${bytes}")
  string(APPEND body "constexpr char kExam${nn}[] = {\n${bytes}'\\0'};\n")
  string(APPEND cases "    case ${n}: return {kExam${nn}, ${size}};\n")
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
