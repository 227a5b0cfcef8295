# Shared by ./play, ./check and .ci/run, which source it with $root set to the project's folder.

# Installs whatever of packages.txt is missing.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its counterparts of these Debian 12 packages: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# QUENNKELMO_JOBS limits how many compilers and tests run at once; all cores by default.
jobs=${QUENNKELMO_JOBS:-$(nproc)}

# build FOLDER TYPE [TARGET...]
build() {
    local folder=$root/$1 type=$2
    shift 2
    if [[ ! -f $folder/build.ninja ]] || ! grep -qx "CMAKE_BUILD_TYPE:STRING=$type" "$folder/CMakeCache.txt"; then
        cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" --log-level=WARNING >&2
    fi
    ninja -C "$folder" -j "$jobs" "$@" >&2
}

run_tests() {
    ctest --test-dir "$root/$1" --parallel "$jobs" --output-on-failure --no-tests=error --timeout 1500 "${@:2}"
}
