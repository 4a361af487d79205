# shellcheck shell=bash
# What ./play and ./check share: getting the packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_in GROUP...: the packages listed under those headings of packages.txt.
packages_in() {
    local group
    for group; do
        awk -v heading="[$group]" '/^\[/ { inside = $0 == heading; next } inside && /^[^#]/' "$root/tools/packages.txt"
    done
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# install_packages GROUP...: installs what is missing. Other systems name their packages differently, so there we only
# say what is needed, until a build has shown that it is all there.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(packages_in "$@")

    if ! is_debian_12; then
        if [[ ! -x $root/build/release/cogmates ]]; then
            echo "This is not Debian 12, so nothing is installed for you. Cogmates needs your system's versions of:"
            echo "${wanted[*]}" | fold -sw 100
        fi >&2
        return
    fi

    for package in "${wanted[@]}"; do
        dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
