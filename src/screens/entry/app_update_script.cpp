// The installer the application update leaves behind: a bash script that
// waits for the client to quit, swaps the bundle for the one in the disk
// image and opens it, or reopens the old one on any failure.
#include "screens/entry/entry.h"
#include "common/common.h"

namespace {

// Everything after the tool paths. Every path and value is used quoted.
const char* const kBody = R"INSTALLER(
MNT=""
STAGE=""
log() { echo "$(date) $*"; }
fail() {
  log "LỖI: $1"
  if [ -n "$MNT" ]; then
    "$HDIUTIL" detach "$MNT" -quiet -force >/dev/null 2>&1
    rmdir "$MNT" 2>/dev/null
  fi
  [ -n "$STAGE" ] && rm -rf "$STAGE"
  "$OPEN" "$APP"
  exit 1
}

log "bắt đầu: $APP -> $VER"
for ((i = 0; i < 150; i++)); do
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.2
done

# Only an absolute bundle path: the names below are derived from it.
case "$APP" in
  /*.app) ;;
  *) log "LỖI: đường dẫn app không hợp lệ"; exit 1 ;;
esac

# The image that is mounted is the one the client checked.
GOT_SHA="$("$SHASUM" -a 256 "$DMG" 2>/dev/null)"
GOT_SHA="${GOT_SHA%% *}"
[ "$GOT_SHA" = "$SHA" ] || fail "dmg sai mã SHA-256"

MNT="$(mktemp -d "${TMPDIR:-/tmp}/zindra_mnt.XXXXXX")" || { MNT=""; fail "mktemp"; }
"$HDIUTIL" attach -nobrowse -readonly -noautoopen -mountpoint "$MNT" "$DMG" >/dev/null 2>&1 || fail "hdiutil attach"
SRC="$MNT/ZindraZedire.app"
[ -d "$SRC" ] || fail "dmg không có ZindraZedire.app"

BASE="${APP%.app}"
NEW="$BASE.new.app"
OLD="$BASE.old.app"
rm -rf "$NEW" "$OLD"
STAGE="$NEW"
"$DITTO" "$SRC" "$NEW" || fail "ditto"
"$HDIUTIL" detach "$MNT" -quiet >/dev/null 2>&1
rmdir "$MNT" 2>/dev/null
MNT=""

GOT="$("$PLISTBUDDY" -c "Print :CFBundleShortVersionString" "$NEW/Contents/Info.plist" 2>/dev/null)"
[ "$GOT" = "$VER" ] || fail "sai phiên bản trong dmg ($GOT, cần $VER)"
"$CODESIGN" --verify --deep "$NEW" >/dev/null 2>&1 || fail "chữ ký app mới không hợp lệ"
"$XATTR" -dr com.apple.quarantine "$NEW" >/dev/null 2>&1

mv "$APP" "$OLD" || fail "không đổi tên được app cũ"
if ! mv "$NEW" "$APP"; then
  mv "$OLD" "$APP"
  fail "không đặt được app mới"
fi
STAGE=""
rm -rf "$OLD" "$DMG"
log "xong, mở $APP"
"$OPEN" "$APP"
)INSTALLER";

}  // namespace

// Builds the script as a generated header followed by the fixed body. The body reads only the
// shell variables set here, so a name changed in one place must change in the other.
std::string installerScript(const InstallerTools& t) {
  std::string s = "#!/bin/bash\n# đối số: PID DMG APP VERSION SHA256\n";
  // These positions must match the argument order in installerCommand: pid, image, bundle,
  // version, digest. The digest is compared as text with what the shasum tool prints, which is why
  // the caller passes it in lower case.
  s += "PID=\"$1\"\nDMG=\"$2\"\nAPP=\"$3\"\nVER=\"$4\"\nSHA=\"$5\"\n";
  // Tool paths are written in as quoted assignments, so the body runs exactly the tools given in t
  // instead of searching PATH.
  s += "HDIUTIL=" + shellQuote(t.hdiutil) + "\nDITTO=" + shellQuote(t.ditto) +
       "\nPLISTBUDDY=" + shellQuote(t.plistBuddy) + "\nCODESIGN=" + shellQuote(t.codesign) +
       "\nXATTR=" + shellQuote(t.xattr) + "\nOPEN=" + shellQuote(t.open) + "\nSHASUM=" + shellQuote(t.shasum) + "\n";
  return s + kBody;
}

// The script path comes first and becomes $0, so pid is $1. Pid is a plain number and goes in
// bare; the strings are quoted, because a bundle path may contain spaces.
std::string installerCommand(const std::string& script, long pid, const std::string& dmg, const std::string& app,
                             const std::string& version, const std::string& sha256, const std::string& log) {
  // nohup and the closing "&" let the script outlive the client, whose exit it polls for up to 150
  // times 0.2 seconds. The shell therefore returns at once, and its status says nothing about how
  // the install went; that ends up in the log, where "2>&1" after ">>" sends errors too.
  return "/usr/bin/nohup /bin/bash " + shellQuote(script) + " " + std::to_string(pid) + " " + shellQuote(dmg) +
         " " + shellQuote(app) + " " + shellQuote(version) + " " + shellQuote(sha256) + " >> " + shellQuote(log) +
         " 2>&1 &";
}
