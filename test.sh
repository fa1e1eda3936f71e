#!/usr/bin/env bash
# TOVI Theme Studio
# Installs what is missing, checks the layout of the sources with clang-format and the program's
# layers (tools/layercheck.sh), builds, and runs the whole suite twice: in the normal build (GCC),
# followed by an install into a scratch prefix that the installed programs run from and the
# Debian package with its lintian check, and in an AddressSanitizer + UndefinedBehaviorSanitizer
# build made with clang; then, in a
# ThreadSanitizer build, the photo engine's stress test, which pages while the loader thread runs,
# the export's encoding thread, the draw observer, the player status asked in the background
# (on its own and behind the music screen, with test players on a private bus), and the studio's
# log, drained by a thread of its own, and inspector, which the photo loader's drawing reaches;
# then a 2-minute soak of random buttons (tools/soak/run.sh) and, beside it, a short run of every
# fuzz target (fuzz/run.sh). Exits non-zero on any failure.
set -uo pipefail
TOVI_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$TOVI_TOP/tools/common.sh"

tovi_ensure_packages "${TOVI_TEST_PACKAGES[@]}" || exit 1
status=0

echo "== layout of the sources (clang-format)"
tovi_check_format || { echo "test.sh: run clang-format -i on the files above"; status=1; }

echo "== layers of the program (no folder includes one of a layer above it)"
"$TOVI_TOP/tools/layercheck.sh" || status=1

echo "== normal build"
if tovi_build "$TOVI_TOP/build"; then
  ctest --test-dir "$TOVI_TOP/build" --output-on-failure -j "$(nproc)" || status=1
else
  status=1
fi

echo "== installed: into a scratch prefix, the working directory made by the installed tovi-studio, skintool check and shots on Ember; the Debian package"
# From the normal build as it is; the package comes from cpack in the build folder.
install_check() {
  local build=$TOVI_TOP/build scratch deb
  scratch=$(mktemp -d /tmp/tovi-install.XXXXXX) || return 1
  (
    set -e
    cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
    "$scratch/prefix/bin/tovi-studio" --dry-run "$scratch/work"
    "$scratch/prefix/bin/skintool" -C "$scratch/work" check Ember
    "$scratch/prefix/bin/skintool" -C "$scratch/work" shots Ember "$scratch/shots"
    desktop-file-validate "$scratch/prefix/share/applications/tovi-studio.desktop"
    rm -f "$build"/tovi-studio_*.deb
    (cd "$build" && cpack -G DEB >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
    deb=$(ls "$build"/tovi-studio_*.deb)
    echo "$deb:"
    dpkg-deb -c "$deb" | awk '{ print $6 }'
    lintian --fail-on error,warning "$deb"
  )
  local result=$?
  rm -rf "$scratch"
  return $result
}
install_check || status=1

echo "== sanitizer build (address, undefined), with clang"
# A build folder configured for another compiler is made anew.
if [ -f "$TOVI_TOP/build-asan/CMakeCache.txt" ] &&
  ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$TOVI_TOP/build-asan/CMakeCache.txt"; then
  rm -rf "$TOVI_TOP/build-asan"
fi
if tovi_build "$TOVI_TOP/build-asan" -DTOVI_SANITIZE=ON -DTOVI_BUILD_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++; then
  ctest --test-dir "$TOVI_TOP/build-asan" --output-on-failure -j "$(nproc)" || status=1
else
  status=1
fi

echo "== thread sanitizer build (the photo loader's stress test, the export's encoding thread, the draw observer, the player status in the background, the studio's log and inspector), with clang"
if tovi_build_target "$TOVI_TOP/build-tsan" photo_stress_test -DTOVI_SANITIZE=thread \
  -DTOVI_BUILD_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
  tovi_build_target "$TOVI_TOP/build-tsan" skin_test &&
  tovi_build_target "$TOVI_TOP/build-tsan" draw_test &&
  tovi_build_target "$TOVI_TOP/build-tsan" media_test &&
  tovi_build_target "$TOVI_TOP/build-tsan" studio_test; then
  # Without address randomisation: ThreadSanitizer refuses the layouts some kernels choose. The
  # export test that forks cannot start threads in its child under ThreadSanitizer.
  setarch "$(uname -m)" -R ctest --test-dir "$TOVI_TOP/build-tsan" \
    -R '^(PhotoStress|PackageTest|DrawObserverTest|BackgroundStatus|MusicFollowsTest|LogPanelTest|ShellAloneTest|InspectorTest|ElementOutlinesTest)[.]' \
    -E 'FailedExportKeepsTheOldPackage' --output-on-failure || status=1
else
  status=1
fi

echo "== soak: 2 minutes of random buttons on every screen, in the sanitizer build (in the background)"
# The soak is one thread: it runs beside the fuzz build and runs, and its report follows theirs.
# The sanitizer holds freed memory back for a while, which grows resident memory by itself: its
# quarantine is kept small here and the limit is wider than the normal build needs.
soak_log=$TOVI_TOP/build-asan/soak.log
ASAN_OPTIONS=quarantine_size_mb=32 "$TOVI_TOP/tools/soak/run.sh" "$TOVI_TOP/build-asan" 120 "" \
  --growth-mb 64 >"$soak_log" 2>&1 &
soak_pid=$!

echo "== fuzz targets, 10 s each (libFuzzer, address and undefined sanitizers), with clang"
"$TOVI_TOP/fuzz/run.sh" all 10 || status=1

echo "== soak report"
wait "$soak_pid" || status=1
cat "$soak_log"

[ $status -eq 0 ] && echo "test.sh: every test passed in all builds" || echo "test.sh: FAILURES (see above)"
exit $status
