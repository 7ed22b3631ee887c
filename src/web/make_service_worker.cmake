# Writes the service worker (OUT) from its template: the list of the site's files (FILES, names in
# SITE) and a version made of their contents. Run with cmake -P.
set(list "'./'")
set(contents "")
foreach(name ${FILES})
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND contents "${name} ${hash}\n")
  string(APPEND list ", '${name}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 VERSION)
set(FILES ${list})
configure_file(${TEMPLATE} ${OUT}.new @ONLY)
file(RENAME ${OUT}.new ${OUT})
