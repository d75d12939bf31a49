# What the scripts share: packages, building, and a private Wine. To be sourced by bash.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
architectures=(x86 x64)
declare -A triples=([x86]=i686-w64-mingw32 [x64]=x86_64-w64-mingw32)

say() { printf '==> %s\n' "$*" >&2; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Prints the comment at the top of the calling script.
usage() {
    sed -n '2,/^[^#]/s/^# \?//p' "$0" >&2
    exit 2
}

is_architecture() { [[ $1 == x86 || $1 == x64 ]]; }

# --- Packages ---------------------------------------------------------------------------------------------------------

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local package missing=()
    command -v dpkg-query >/dev/null || fail "these scripts need Debian or a relative, with the packages: $*"
    for package; do
        [[ $(dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
    as_root apt-get -qq update &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o Dpkg::Use-Pty=0 -o DPkg::Lock::Timeout=300 \
            install --no-install-recommends "${missing[@]}" >&2 ||
        fail "installing failed; as root, run: apt-get install ${missing[*]}"
}

# install_tools ARCH...: everything needed to build for these architectures.
install_tools() {
    local packages=(cmake ninja-build mingw-w64-tools libwine-dev libwine googletest)
    if [[ $* == *x86* ]]; then packages+=(g++-mingw-w64-i686-posix); fi
    if [[ $* == *x64* ]]; then packages+=(g++-mingw-w64-x86-64-posix); fi
    install_packages "${packages[@]}"
}

# --- Building ---------------------------------------------------------------------------------------------------------

configure() {
    [[ -f $root/build/$1/build.ninja ]] && return
    say "Configuring the $1 build"
    cmake -S "$root" --preset "$1" >/dev/null || fail "configuring failed; remove build/$1 and try again"
}

# build ARCH TARGET...
build() {
    local arch=$1
    shift
    install_tools "$arch"
    configure "$arch"
    say "Building $* for $arch"
    cmake --build "$root/build/$arch" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@" >&2 ||
        fail "the $arch build failed; see the messages above"
}

source "$root/scripts/lib/wine.sh"
