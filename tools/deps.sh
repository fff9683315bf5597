# Shared by ./run.sh and ./test.sh (sourced, not run): installs what is missing, nothing more.
#   need_debian_packages REQUIRED... -- OPTIONAL...
#   need_node_modules
# Required packages must install or the script stops; optional ones are installed when the
# archive has them and skipped with a note when it does not.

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

# npm packages from package-lock.json, when node_modules is missing or older than the lock.
need_node_modules() {
  local root=$1
  if [ ! -f "$root/node_modules/.package-lock.json" ] ||
     [ "$root/package-lock.json" -nt "$root/node_modules/.package-lock.json" ]; then
    echo "==> npm ci"
    (cd "$root" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
