# Shared by ./run.sh and ./test.sh (sourced, not run): the package lists both scripts use, and
# the functions that install what is missing, nothing more.
#   need_debian_packages REQUIRED... -- OPTIONAL...
#   need_node_modules ROOT app|all
# Required packages must install or the script stops; optional ones are installed when the
# archive has them and skipped with a note when it does not.

# What building and running the app needs (the two X libraries let the software renderer's
# frames reach an X server without a wait after each; the app goes without them elsewhere).
APP_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libsodium-dev liblitehtml-dev
  librsvg2-bin nodejs npm ca-certificates
  libx11-xcb1 libxcb-shm0
  fonts-dejavu-core fonts-comic-neue fonts-sil-andika fonts-urw-base35
)
# The build makes the voice prompts and sound effects with these: the app goes without them
# where they are missing; the tests listen to them.
VOICE_PACKAGES=(sox libsox-fmt-mp3 festival festvox-us-slt-hts)
# Reminders reach the desktop through libnotify where it is installed.
DESKTOP_PACKAGES=(libnotify4)

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "error: need root to run: $*" >&2
    echo "error: run this script as root or install sudo" >&2
    return 1
  fi
}

# Installed packages and the virtual names they provide (NodeSource's nodejs provides npm, say).
_installed_names() {
  dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
    awk -F'|' '$1 ~ /^ii/ { print $2; n = split($3, p, /, */); for (i = 1; i <= n; i++) { sub(/ .*/, "", p[i]); if (p[i] != "") print p[i] } }'
}

_apt_updated=0
_apt_update_once() {
  if [ "$_apt_updated" -eq 0 ]; then
    echo "==> apt-get update"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    _apt_updated=1
  fi
}

_apt_install() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@"
}

need_debian_packages() {
  local installed required=() optional=() missing_required=() missing_optional=() p
  local in_optional=0
  for p in "$@"; do
    if [ "$p" = "--" ]; then in_optional=1; continue; fi
    if [ "$in_optional" -eq 1 ]; then optional+=("$p"); else required+=("$p"); fi
  done
  installed=$(_installed_names | sort -u)
  for p in "${required[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing_required+=("$p")
  done
  for p in "${optional[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing_optional+=("$p")
  done
  if [ ${#missing_required[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ]; then
    return 0
  fi

  _apt_update_once
  if [ ${#missing_required[@]} -gt 0 ]; then
    echo "==> installing ${missing_required[*]}"
    _apt_install "${missing_required[@]}"
  fi
  if [ ${#missing_optional[@]} -gt 0 ]; then
    local available=()
    local policy
    for p in "${missing_optional[@]}"; do
      # Read the whole answer first: grep -q closing the pipe early would fail under pipefail.
      policy=$(apt-cache policy "$p" 2>/dev/null || true)
      if grep -q 'Candidate: [^(]' <<<"$policy"; then
        available+=("$p")
      else
        echo "note: optional package $p is not in the archive; skipping it"
      fi
    done
    if [ ${#available[@]} -gt 0 ]; then
      echo "==> installing optional ${available[*]}"
      _apt_install "${available[@]}" || echo "note: could not install optional ${available[*]}; going on without them"
    fi
  fi
}

# True when ROOT/node_modules holds every package of ROOT/package-lock.json at its locked version:
# the app's own packages, and with "all" the development packages (the test peers) as well.
# Packages npm leaves out on this platform (optional ones) are not asked for.
_node_modules_hold() {
  node -e '
    const fs = require("fs");
    const [root, kind] = process.argv.slice(1);
    const read = (f) => JSON.parse(fs.readFileSync(f, "utf8")).packages || {};
    let locked, installed;
    try {
      locked = read(root + "/package-lock.json");
      installed = read(root + "/node_modules/.package-lock.json");
    } catch (e) {
      process.exit(1);
    }
    for (const [path, p] of Object.entries(locked)) {
      if (path === "" || p.optional || ((p.dev || p.devOptional) && kind !== "all")) continue;
      if (!installed[path] || installed[path].version !== p.version) process.exit(1);
    }
  ' "$1" "$2"
}

# npm packages from package-lock.json, when node_modules lacks one of them: "app" installs only
# what the app's build needs, "all" the test peers too. A node_modules that holds only the
# app's packages does not do for "all".
need_node_modules() {
  local root=$1 kind=${2:?need_node_modules ROOT app|all}
  if _node_modules_hold "$root" "$kind"; then
    return 0
  fi
  if [ "$kind" = all ]; then
    echo "==> npm ci"
    (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
  else
    echo "==> npm ci --omit=dev"
    (cd "$root" && npm ci --omit=dev --no-audit --no-fund --loglevel=error)
  fi
}
