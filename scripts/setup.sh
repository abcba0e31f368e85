# Shared by ./scripts/run, ./scripts/test and ./scripts/sanitize: installs the Debian packages that are
# missing, then configures and builds a Release build in build/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

PACKAGES=(
    build-essential binutils cmake pkg-config ccache git
    juce-modules-source
    libasound2-dev libfreetype-dev libfontconfig1-dev libcurl4-openssl-dev
    libpng-dev libjpeg-dev zlib1g-dev libflac-dev libvorbis-dev libogg-dev
    libx11-dev libxtst-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev libgl-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libsamplerate0-dev libsoxr-dev
    xvfb xauth x11-utils openbox imagemagick libxml2-utils
    fonts-roboto fonts-dejavu-core fonts-liberation
    python3
    dbus-daemon gnome-keyring libsecret-tools curl
    gdb patch
    nodejs
    libtsan2 libasan8
)

install_missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The sign-in tests' OAuth peer (tests/support/t3k-peer/) runs on the machine's Node.js, which
# must be 20.19 or later; an older one is left alone and those tests skip. Debian's npm comes
# only where no npm is there, since a Node.js of another origin carries its own.
install_test_peer() {
    if ! command -v npm >/dev/null 2>&1; then
        local sudo=""
        [ "$(id -u)" -ne 0 ] && sudo="sudo"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm || true
    fi
    if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number); process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)' 2>/dev/null; then
        echo "Node.js 20.19 or later missing: the sign-in tests against the OAuth peer will skip"
        return 0
    fi
    (cd "$ROOT/tests/support/t3k-peer" && npm ci --no-audit --no-fund --loglevel=error) ||
        echo "npm ci failed in tests/support/t3k-peer: the tests against the OAuth peer will fail"
}

# Arguments go to the build: configure_and_build --target RigwrightApp builds that only.
configure_and_build() {
    cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" "$@"
}
