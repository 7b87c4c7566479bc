# turvel_embed_text(<target> <symbol> <file>): compiles a UTF-8 text file into
# <target> as `extern const char <symbol>[]`, so the core needs no resource system.
set(TURVEL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedTextScript.cmake)

function(turvel_embed_text target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol}
            -P ${TURVEL_EMBED_SCRIPT}
    DEPENDS ${file} ${TURVEL_EMBED_SCRIPT}
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE ${out})
endfunction()
