# Shared by ./run, ./check and .ci/run, which set $root to the top of the repository.

# listed_packages [HEADING...]: the packages of packages.txt in the sections of those headings, or in every section but
# the cross-building one.
listed_packages() {
    awk -v wanted="$(printf '%s\n' "$@")" '
        BEGIN { count = split(wanted, headings, "\n"); for (i = 1; i <= count; i++) if (headings[i] != "") want[headings[i]] }
        /^# / { heading = substr($0, 3); next }
        { sub(/#.*/, "") }
        NF && (length(want) ? heading in want : heading !~ /^Cross-building/) { print $1 }' "$root/packages.txt"
}

# install_missing_packages [HEADING...]: those of listed_packages that the machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    install_missing_packages
    if [[ $1 == arm64 ]]; then
        install_missing_packages "Cross-building for 64-bit Arm"
        make_arm64_root
    fi
    [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
    cmake --build "$root/build/$1" --target "${2:-all}"
}

# make_arm64_root: Debian's arm64 builds of the libraries and all that they depend on, unpacked into
# build/arm64-root for cmake/Arm64.cmake. apt works there from a state and cache of its own, from the machine's own
# sources, so the machine's packages and architectures stay as they are. The root is made again when the list changes.
make_arm64_root() {
    local target=$root/build/arm64-root apt=$root/build/arm64-apt packages deb link
    packages=$(listed_packages Libraries "Libraries of the tests and benchmarks")
    [[ -f $target/.packages && $(<"$target/.packages") == "$packages" ]] && return

    echo "Unpacking the arm64 libraries into $target"
    rm -rf "$target" "$apt"
    mkdir -p "$apt/state/lists/partial" "$apt/cache/archives/partial" "$apt/preferences.d" "$target"
    touch "$apt/state/status"
    local options=(-o APT::Architecture=arm64 -o APT::Architectures=arm64 -o Debug::NoLocking=1
                   -o Dir::State="$apt/state" -o Dir::State::status="$apt/state/status" -o Dir::Cache="$apt/cache"
                   -o Dir::Etc::Preferences="$apt/preferences" -o Dir::Etc::PreferencesParts="$apt/preferences.d")
    apt-get "${options[@]}" -qq update
    # shellcheck disable=SC2086 # one package a word
    apt-get "${options[@]}" -qq -y --no-install-recommends --download-only install $packages
    for deb in "$apt"/cache/archives/*.deb; do
        dpkg-deb --extract "$deb" "$target"
    done
    # Links such as usr/lib/aarch64-linux-gnu/libz.so name a file of the machine's own root, not of this one.
    while IFS= read -r -d '' link; do
        ln -sfnr "$target$(readlink "$link")" "$link"
    done < <(find "$target" -type l -lname '/*' -print0)
    echo "$packages" >"$target/.packages"
}
