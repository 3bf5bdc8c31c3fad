# Warnings are errors with g++ and clang alike.
add_compile_options(-Wall -Wextra -Werror)
