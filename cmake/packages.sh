# Sourced by ./play and ./check.

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { take = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        take && /^[a-z]/ { print $1 }' packages.txt | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: see packages.txt for what must be installed." >&2
        return 0
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
        awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}
