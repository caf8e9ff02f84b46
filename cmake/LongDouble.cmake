# Every amount is computed in the x87 80-bit extended format; a toolchain whose
# long double is anything else would give other cents, so refuse it early.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384);
int main() { return 0; }" WW_HAVE_X87_LONG_DOUBLE)
if(NOT WW_HAVE_X87_LONG_DOUBLE)
  message(FATAL_ERROR "Wechselwerk needs long double to be the x87 80-bit extended type "
                      "(x86 or x86-64 with GCC or Clang; on Windows the MinGW-w64 toolchain, not MSVC).")
endif()
