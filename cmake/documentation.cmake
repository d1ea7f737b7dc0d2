# The manual pages, compressed as Debian ships them: English in man1, Italian in it/man1 (man
# picks it when the locale is Italian); and the bash completion of quorva and quorva calcola.
set(quorva_man_pages "")
foreach(page quorva quorva-replay)
  foreach(language en it)
    if(language STREQUAL "en")
      set(source ${PROJECT_SOURCE_DIR}/docs/${page}.1)
      set(folder ${PROJECT_BINARY_DIR}/man/man1)
      set(destination ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(source ${PROJECT_SOURCE_DIR}/docs/${language}/${page}.1)
      set(folder ${PROJECT_BINARY_DIR}/man/${language}/man1)
      set(destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    add_custom_command(OUTPUT ${folder}/${page}.1.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder}/${page}.1
      COMMAND gzip -9nf ${folder}/${page}.1
      DEPENDS ${source} VERBATIM)
    list(APPEND quorva_man_pages ${folder}/${page}.1.gz)
    install(FILES ${folder}/${page}.1.gz DESTINATION ${destination})
  endforeach()
endforeach()
add_custom_target(quorva_man ALL DEPENDS ${quorva_man_pages})

# bash-completion loads a command's completion from a file of the command's name.
install(FILES ${PROJECT_SOURCE_DIR}/completion/quorva.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME quorva)
