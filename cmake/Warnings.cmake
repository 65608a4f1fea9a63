# Project-wide compile flags, applied to our targets through zembrio_warnings().
add_library(zembrio_flags INTERFACE)
target_compile_options(zembrio_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(ZEMBRIO_WERROR)
  target_compile_options(zembrio_flags INTERFACE -Werror)
endif()
if(ZEMBRIO_SANITIZE)
  target_compile_options(zembrio_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                 -fno-sanitize-recover=undefined)
  target_link_options(zembrio_flags INTERFACE -fsanitize=address,undefined)
endif()
