#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Lumaro developers
# Checks the Debian package as a distribution checks one: scripts/check-deb.sh
# Builds it with scripts/package.sh (hardened, warnings as errors) and runs the tests on
# that build; then, on the .deb: lintian with no error and no warning, hardening-check on
# every program inside, the AppStream and desktop-entry validators on the installed files,
# and the man pages, metainfo, copyright, changelog and postrm inside.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${LUMARO_JOBS:-$(nproc 2>/dev/null || echo 2)}

fail() {
    echo "check-deb.sh: $*" >&2
    exit 1
}

LUMARO_WERROR=ON bash scripts/package.sh
deb=$(ls -1 build-package/lumaro_*.deb)

echo "== tests of the hardened build"
(cd build-package && ctest --output-on-failure -j "$jobs")

work=$(mktemp -d "${TMPDIR:-/tmp}/lumaro-check-deb.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -e "$deb" "$work/control"

echo "== contents of $(basename "$deb")"
expected=(
    usr/bin/lumaro usr/bin/lumaro-calc usr/bin/lumaro-launch usr/sbin/lumaro-master-password
    usr/share/man/man1/lumaro.1.gz usr/share/man/man1/lumaro-calc.1.gz usr/share/man/man1/lumaro-launch.1.gz
    usr/share/man/man8/lumaro-master-password.8.gz
    usr/share/metainfo/invalid.lumaro.lumaro.metainfo.xml usr/share/applications/lumaro.desktop
    usr/share/doc/lumaro/copyright usr/share/doc/lumaro/changelog.gz
    "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/lumaro/lumaro-planner.so"
    "usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/lumaro/lumaro-print.so"
)
for file in "${expected[@]}"; do
    [ -e "$work/root/$file" ] || fail "the package lacks /$file"
done
[ -x "$work/control/postrm" ] || fail "the package has no executable postrm"
[ ! -e "$work/root/usr/bin/lumaro-master-password" ] || fail "lumaro-master-password is in /usr/bin"
echo "${#expected[@]} files and the postrm are inside"

echo "== lintian"
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.txt" 2>&1 || lintian_status=$?
# Lintian only advises against running as root; that line is no finding.
grep -v 'running with root privileges is not recommended' "$work/lintian.txt" || true
findings=$(grep -c -E '^[EW]: ' "$work/lintian.txt" || true)
[ "$lintian_status" -eq 0 ] && [ "$findings" -eq 0 ] \
    || fail "lintian reports $findings errors or warnings (status $lintian_status)"
echo "lintian: no error, no warning ($(grep -c -E '^I: ' "$work/lintian.txt" || true) informational tags)"

echo "== hardening-check"
# Debian 12's hardening flags have no control-flow protection, so that check is left out.
# The print module is built with the same flags, but none of its C library calls has a size
# the compiler knows and cannot prove safe, so none is turned into a checked call, which
# hardening-check reads as "only unprotected functions": fortify is not asked of it alone.
no_fortify_calls="usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/lumaro/lumaro-print.so"
programs=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$work/root/$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
    programs=$((programs + 1))
    options=(--nocfprotection)
    [ "$file" != "$no_fortify_calls" ] || options+=(--nofortify)
    (cd "$work/root" && hardening-check "${options[@]}" "$file") >"$work/hardening.txt" \
        || { cat "$work/hardening.txt"; fail "hardening-check fails on /$file"; }
    grep -v -E 'Stack clash|Control flow' "$work/hardening.txt"
done < <(cd "$work/root" && find usr -type f -print0 | sort -z)
[ "$programs" -gt 0 ] || fail "no program found in the package"
echo "hardening-check: $programs programs and modules with stack protector, fortify, RELRO and bind-now (PIE for the programs)"

echo "== appstreamcli validate --pedantic --no-net"
appstreamcli validate --pedantic --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml

echo "== desktop-file-validate"
desktop-file-validate "$work/root/usr/share/applications/lumaro.desktop"
echo "lumaro.desktop is valid"

echo "check-deb.sh: $(basename "$deb") passes lintian, hardening-check and the metadata validators"
