# Shared by the scripts beside it: moves to the top of the checkout, and offers set-up and build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages SECTION...: installs whatever is missing of those sections of packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($1, 2, length($1) - 2) " "); next }
        on && !/^#/' scripts/packages.txt)

    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt, so nothing is installed for you. If the build fails, install your" >&2
        echo "distribution's equivalents of the packages in scripts/packages.txt." >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install these as root, then try again." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET [CMAKE OPTION]...
configure() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
}
