# TOVI Theme Studio
# The package's copyright file: the studio's own notice, then each notice of docs/notices/.
# cmake -DOUT=<file> -DHEAD=<the studio's notice> -DNOTICES=<notice;...> -P copyright.cmake
file(READ ${HEAD} text)
foreach(notice ${NOTICES})
  get_filename_component(package ${notice} NAME_WE)
  file(READ ${notice} body)
  string(APPEND text "\n-------------------------------------------------------------------------------\n"
    "${package}\n\n${body}")
endforeach()
file(WRITE ${OUT}.new "${text}")
file(RENAME ${OUT}.new ${OUT})
