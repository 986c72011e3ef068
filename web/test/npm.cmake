# Stands for the tests that need node and the npm packages when the configuration found either missing, so that
# ctest fails, saying what to do, rather than pass on what it could run. Called as cmake -DNODE=PATH -DMODULOK=folder
# -P npm.cmake, MODULOK being web/node_modules.
if(NOT NODE)
  message(FATAL_ERROR "The record's test and the browser tests need node on the PATH (Debian's nodejs; "
                      "scripts/install-deps installs it), and then the npm packages: run 'npm ci' in web/, "
                      "and configure again (cmake --preset web)")
endif()
if(EXISTS ${MODULOK}/puppeteer-core AND EXISTS ${MODULOK}/selenium-webdriver AND EXISTS ${MODULOK}/typescript)
  message(FATAL_ERROR "web/node_modules has been installed since the configuration, which left the record's test "
                      "and the browser tests out: configure again (cmake --preset web)")
endif()
message(FATAL_ERROR "The record's test and the browser tests need the npm packages of web/package-lock.json, "
                    "which are not in web/node_modules: run 'npm ci' in web/ (scripts/install-deps does), and "
                    "configure again (cmake --preset web)")
