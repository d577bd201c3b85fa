# Sourced by the scripts beside it: stops on errors, finds the checkout and installs packages.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages <group>...: installs what is missing of these groups of packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(for group in "$@"; do sed -n "s/^$group //p" "$root/scripts/packages.txt"; done)
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. Make sure that your system has the equivalents of:" $wanted >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >/dev/null
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
