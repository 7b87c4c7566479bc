# Writes INPUT as a C++ array of bytes named SYMBOL into OUTPUT (NUL-terminated).
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," body "${hex}")
file(WRITE ${OUTPUT} "extern const char ${SYMBOL}[];\nconst char ${SYMBOL}[] = {${body}'\\0'};\n")
