# Our own targets build with every warning; VADI_WERROR makes them errors, as the tests
# build does. Third-party code keeps its defaults.
function(vadi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${VADI_WERROR}>:-Werror>)
endfunction()
