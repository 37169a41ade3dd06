# Installs the tests' npm modules (puppeteer-core, which downloads no
# browser) as the lock file pins them, unless they are there already.
# Sourced by tests/web/web_test.sh and scripts/bench.
web_npm_modules() {
  local here=tests/web
  command -v npm > /dev/null || install_packages npm
  if [ ! -d "$here/node_modules/puppeteer-core" ] ||
     [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error > /dev/null)
  fi
}
