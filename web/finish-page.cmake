# Run after the page's program is linked: compresses the three large files for servers that send
# files as they are (the page unpacks them itself), then writes the service worker with the digest
# of every file it keeps for offline play and a version made of those digests.
# usage: cmake -DPAGE_DIR=<page> -DTEMPLATE=<service-worker.js> -P finish-page.cmake
cmake_minimum_required(VERSION 3.25)
foreach(file tether.js tether.wasm tether.data)
  execute_process(COMMAND gzip -9 -n -k -f ${PAGE_DIR}/${file} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${PAGE_DIR}/${file}: gzip failed")
  endif()
endforeach()

set(kept index.html manifest.webmanifest icon-32.png icon-192.png icon-512.png icon-maskable-512.png
  tether.js.gz tether.wasm.gz tether.data.gz)
set(entries)
set(all)
foreach(file ${kept})
  if(NOT EXISTS ${PAGE_DIR}/${file})
    message(FATAL_ERROR "${PAGE_DIR}/${file}: missing, the service worker cannot keep it")
  endif()
  file(SHA256 ${PAGE_DIR}/${file} sum)
  list(APPEND entries "  \"${file}\": \"${sum}\"")
  string(APPEND all "${file} ${sum}\n")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 VERSION)
list(JOIN entries ",\n" joined)
set(FILES "{\n${joined}\n}")
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
