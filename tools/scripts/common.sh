# What ./run, ./test and .ci/run share. Sourcing it moves to the top of the project.

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# install_packages [PACKAGE...]: installs whatever is missing of packages.txt and of those named.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This system has no Debian packages; it needs its own equivalents of those in packages.txt." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt) "$@"; do
        dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]; without targets, everything.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
    # Editors look for it at the top.
    [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
}

build_release() {
    build release calvoria drive bench game_pace_tests
}
