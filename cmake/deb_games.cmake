# Run by CPack after it has staged the Debian package's files: the game moves from /usr/bin to
# /usr/games, where Debian keeps games (a plain install keeps bin/).
file(GLOB_RECURSE staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/farmstead")
foreach(binary ${staged})
  get_filename_component(bin_dir ${binary} DIRECTORY)
  get_filename_component(usr_dir ${bin_dir} DIRECTORY)
  file(MAKE_DIRECTORY ${usr_dir}/games)
  file(RENAME ${binary} ${usr_dir}/games/farmstead)
  file(GLOB left "${bin_dir}/*")
  if(NOT left)
    file(REMOVE_RECURSE ${bin_dir})
  endif()
endforeach()
