// The personal-info requests against the loopback test server over TLS:
// the bag, the consumable names, the card's edits, renames and passwords.
#include <gtest/gtest.h>

#include <memory>

#include "common/common.h"
#include "demo/player/player.h"
#include "input/input.h"
#include "link/link.h"
#include "net/net.h"
#include "profile/profile.h"
#include "profile_server.h"
#include "records/records.h"
#include "support/fixture.h"
#include "support/server_link.h"

namespace {

// Client state lives in globals that outlive a test, so SetUp resets the ones these tests read.
// The base fixture goes up first and down last, because the server keeps its files under
// settingsDir().
class ProfileLink : public zt::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // A failed start ends SetUp here and gtest skips the test body, but TearDown still runs, so
    // stop() must cope with a half-started server.
    ASSERT_TRUE(server.start(settingsDir()));
    myInfo = MyInfo();
    consNames = nullptr;
    toastText.clear();
    closeDialog();
  }
  void TearDown() override {
    server.stop();
    DataDirTest::TearDown();
  }
  static bool settle() { return zt::settleCalls(); }
  // The profile as the server now reports it.
  static json serverProfile() {
    // PROF also changes locally when the card is edited, so only a fresh GET proves what the
    // server stored. EXPECT is used because ASSERT cannot return from a function with a result.
    apiRequest("GET", "/api/profile", nullptr, {});
    EXPECT_TRUE(settle());
    return PROF;
  }
  zt::ProfileServer server;
};

TEST_F(ProfileLink, TheBagAndTheConsumableNamesComeFromTheServer) {
  myLoad();
  EXPECT_TRUE(myInfo.loading);
  ASSERT_TRUE(settle());
  EXPECT_FALSE(myInfo.loading);
  ASSERT_TRUE(myInfo.items.is_array());
  bool sawRadar = false, sawChar = false;
  for (const json& item : myInfo.items) {
    // The flags gather over the whole list, so neither item needs a fixed place; value() covers
    // items that lack a key.
    sawRadar |= item.value("cons", "") == "radar" && item.value("count", 0) == 3;
    sawChar |= item.value("id", "") == "char:C05" && item.value("playable", false);
  }
  EXPECT_TRUE(sawRadar);
  EXPECT_TRUE(sawChar);
  EXPECT_EQ(myInfo.equipped["character"], "char:C00");
  EXPECT_TRUE(zt::readText(settingsDir() / "newtag_6c616e7669.txt").starts_with("NT1|lanvi\n"));

  // Asked for once per run, however often the screen opens.
  consumablesRequest();
  consumablesRequest();
  ASSERT_TRUE(settle());
  consumablesRequest();
  // Two requests before the settle and one after it must add up to one frame.
  EXPECT_EQ(server.proto().framesOf(0x0503).size(), 1u);
  EXPECT_EQ(consNames["dart"], "Phi tiêu gỗ");
}

TEST_F(ProfileLink, CardEditsReachTheServersProfile) {
  // Set on the client alone, so that there is a gender to clear.
  PROF["gender"] = "f";
  infoSave({{"gender", ""}}, "Đã bỏ giới tính");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, "Đã bỏ giới tính");
  infoSave({{"birthday", "07/03"}, {"showBio", false}}, "Đã lưu sinh nhật");
  ASSERT_TRUE(settle());
  json p = serverProfile();
  EXPECT_EQ(p["gender"], "");
  EXPECT_EQ(p["birthday"], "07/03");
  EXPECT_EQ(p["showBio"], false);
  // A cleared birthday goes as an empty text, not as nothing.
  infoSave({{"birthday", ""}}, "Đã bỏ sinh nhật");
  ASSERT_TRUE(settle());
  EXPECT_EQ(serverProfile()["birthday"], "");
  // A value the server refuses shows its reason.
  infoSave({{"gender", "x"}}, "Đã lưu giới tính");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("BAD_GENDER"));
}

TEST_F(ProfileLink, RenamesAreFreeOnceAndARefusalReturnsToTheDialog) {
  openNickDialog();
  EXPECT_EQ(modal, Dialog::RenameCharacter);
  EXPECT_EQ(focusField, &nickField);
  // "tuyet" is the second account that start() creates, so the server must refuse the name.
  nickField.text = "tuyet";
  // The rename is sent with the question on top, so a refusal has to bring back the rename dialog,
  // its focus and the typed name.
  openDialog(Dialog::Confirm);  // the confirmation question
  renameConfirmed(nickField.text);
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("NICK_TAKEN"));
  EXPECT_EQ(modal, Dialog::RenameCharacter);
  EXPECT_EQ(focusField, &nickField);
  EXPECT_EQ(nickField.text, "tuyet");

  // The refused attempt did not use up the free rename: this one passes and turns nickFree off,
  // and the next one needs a card.
  renameConfirmed("Mây Trôi");
  ASSERT_TRUE(settle());
  EXPECT_EQ(myName, "Mây Trôi");
  EXPECT_EQ(toastText, "Đã đổi tên nhân vật thành Mây Trôi!");
  EXPECT_EQ(serverProfile()["nickFree"], false);

  renameConfirmed("Sương Sớm");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("NICK_NEED_CARD"));
  EXPECT_EQ(myName, "Mây Trôi");
}

TEST_F(ProfileLink, PasswordChangesCheckTheOldOneAndForgetTheFields) {
  openDialog(Dialog::ChangePassword);
  pwOldField.text = "wrong1";
  pwNewField.text = pwNew2Field.text = "newpass1";
  passwordChange(pwOldField.text, pwNewField.text);
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("BAD_OLD_PASSWORD"));
  EXPECT_EQ(modal, Dialog::ChangePassword);
  // A refusal leaves the typed fields alone, so only the old password has to be corrected before
  // the second try.
  EXPECT_EQ(pwNewField.text, "newpass1");
  // The request log of the test build never holds a password.
  for (const json& call : netRequestLog) EXPECT_EQ(call.dump().find("wrong1"), std::string::npos);

  pwOldField.text = "secret1";
  // Focus sits on a field of the dialog so that the null check below shows that success drops it.
  setFocus(&pwOldField);
  passwordChange(pwOldField.text, pwNewField.text);
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, "Đã đổi mật khẩu!");
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(focusField, nullptr);
  EXPECT_TRUE(pwOldField.text.empty() && pwNewField.text.empty() && pwNew2Field.text.empty());
  // The new password is the one the server now checks.
  passwordChange("secret1", "other12");
  ASSERT_TRUE(settle());
  EXPECT_EQ(toastText, errText("BAD_OLD_PASSWORD"));
}

class ProfileRenamePlain : public zt::DataDirTest {};

// A server that answers a rename with nothing but "ok".
TEST_F(ProfileRenamePlain, WithoutANewNameTheOldOneStays) {
  // Default options register none of the demo services.
  ts::Protocol plain;
  plain.addAccount("lanvi", "secret1", ts::wardrobeProfile("lanvi", "C00"));
  zt::linkTo(plain);
  ASSERT_EQ(zt::logInCall("lanvi", "secret1")->status, 200);
  myName = "lanvi";
  renameConfirmed("Mây Trôi");
  EXPECT_TRUE(zt::settleCalls());
  EXPECT_EQ(myName, "lanvi");
  // The toast names whatever myName holds after the answer, not the name that was asked for.
  EXPECT_EQ(toastText, "Đã đổi tên nhân vật thành lanvi!");
  // The server is a local of this test, so the link has to go before it is destroyed.
  zt::unlink();
}

TEST_F(ProfileRenamePlain, AGuestCannotOpenTheRenameDialog) {
  loggedIn = false;
  // With no dialog left over, Dialog::None below means the rename dialog never opened.
  closeDialog();
  openNickDialog();
  EXPECT_EQ(modal, Dialog::None);
  EXPECT_EQ(toastText, "Chơi khách không đổi tên được.");
}

}  // namespace
