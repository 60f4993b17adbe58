// The opcode of every message on both links, one name per message type, for
// the client and the test server alike: a number written anywhere else is a
// second name that can drift from this one. "Up" is a frame the client
// sends, "down" one the server sends; a name both sides send says so.
#pragma once
#include <cstdint>

namespace bnet::op {

// ---- hello, login and keep-alive ------------------------------------------

constexpr uint16_t ClientHello = 0x0001;      // up, both links: the client's version, platform, language and device
constexpr uint16_t ServerHello = 0x0002;      // down, both links: versions and whether the client is too old
constexpr uint16_t Error = 0x0003;            // down, both links: error code and message
constexpr uint16_t Ping = 0x0004;             // up: keep-alive counter
constexpr uint16_t Pong = 0x0005;             // down: the counter of the ping it answers
constexpr uint16_t ErrorShort = 0x0006;       // down: error code only
constexpr uint16_t RequestReply = 0x0007;     // down: request id, ok, code and JSON body of a request's answer
constexpr uint16_t Challenge = 0x000A;        // down: the challenge the login proof is made from
constexpr uint16_t ChallengeAnswer = 0x000B;  // up: tag, proof, platform, version and device id
constexpr uint16_t PasswordLogin = 0x0101;    // up: user name, password and device id
constexpr uint16_t Register = 0x0102;         // up: the new account's user name, password and device id
constexpr uint16_t TokenResume = 0x0103;      // up: the session token and device id
constexpr uint16_t TokenlessHello = 0x0104;   // up: the character id of a login without a token
constexpr uint16_t LoginOk = 0x0105;          // down: id, token, channel and profile JSON of the logged-in player
constexpr uint16_t NameCheck = 0x0107;        // up: a name to check before registering
constexpr uint16_t NameCheckAnswer = 0x0108;  // down: the name checked and its status

// ---- channels, chat and profile -------------------------------------------

constexpr uint16_t ChannelListAsk = 0x0201;   // up: message "channel_list", asks for the channels
constexpr uint16_t ChannelList = 0x0202;      // down: event "channel_list", the channels
constexpr uint16_t ChannelJoin = 0x0203;      // up: message "channel_join", the channel id
constexpr uint16_t ChannelOk = 0x0204;        // down: event "channel_ok", the channel joined
constexpr uint16_t RoomListAsk = 0x0205;      // up: message "room_list", asks for the rooms
constexpr uint16_t RoomList = 0x0206;         // down: event "room_list", the rooms of the channel
constexpr uint16_t ChannelUsersAsk = 0x0207;  // up: message "channel_users", asks who is in the channel
constexpr uint16_t ChannelUsers = 0x0208;     // down: event "channel_users", the channel's players
constexpr uint16_t ChatSend = 0x0209;         // up: message "chat", the scope and the text
constexpr uint16_t ChatLine = 0x020A;         // down: event "chat", one line of chat
constexpr uint16_t ChatHistory = 0x020B;      // down: event "chat_history", earlier lines
constexpr uint16_t Mega = 0x020C;             // both: a loudspeaker line sent up, pushed down to all as "mega"
constexpr uint16_t ProfileAsk = 0x020D;       // up: asks for the player's own profile (empty)
constexpr uint16_t Profile = 0x020E;          // down: event "profile", the profile JSON

// ---- rooms and the quick-match queue --------------------------------------

constexpr uint16_t RoomCreate = 0x0301;   // up: message "room_create", name, mode, size, map and password
constexpr uint16_t RoomJoin = 0x0302;     // up: message "room_join", room code and password
constexpr uint16_t RoomJoined = 0x0303;   // down: event "room_joined", the room's code
constexpr uint16_t RoomLeave = 0x0304;    // up: message "room_leave" (empty)
constexpr uint16_t RoomLeft = 0x0305;     // down: event "left", the player is out of the room (empty)
constexpr uint16_t RoomUpdate = 0x0306;   // down: event "room_update", the whole room
constexpr uint16_t RoomReady = 0x0307;    // up: message "room_ready", the ready mark
constexpr uint16_t RoomInfo = 0x0308;     // up: message "room_info", the room's title, password and monsters
constexpr uint16_t RoomMode = 0x0309;     // up: message "room_mode", mode and size
constexpr uint16_t RoomTeam = 0x030A;     // up: message "room_team", the player's own team
constexpr uint16_t RoomMap = 0x030B;      // up: message "room_map", the host's map choice
constexpr uint16_t RoomKick = 0x030C;     // up: message "room_kick", the player id to send out
constexpr uint16_t Kicked = 0x030D;       // down: event "kicked", why the player was sent out
constexpr uint16_t RoomStart = 0x030E;    // up: message "room_start" (empty)
constexpr uint16_t QueueJoin = 0x0310;    // up: message "queue_join" (empty)
constexpr uint16_t QueueLeave = 0x0311;   // up: message "queue_leave" (empty)
constexpr uint16_t QueueStatus = 0x0312;  // down: event "queue_status" (the count) or "queue_left"
constexpr uint16_t MatchFound = 0x0313;   // down: event "match_found", the room's code
constexpr uint16_t MapsAsk = 0x0314;      // up: message "maps" or "omaps", asks for a map catalogue
constexpr uint16_t JsonPush = 0x0315;     // down: any event as JSON text
constexpr uint16_t MatchAssign = 0x0316;  // down: match id, host, port and ticket of the match server
constexpr uint16_t RoomSlot = 0x0317;     // up: message "room_slot", the slot to open or close
constexpr uint16_t RoomShop = 0x0318;     // up: message "room_shop", in the shop or back
constexpr uint16_t RoomAddBot = 0x0330;   // up: message "room_add_bot" (empty)
constexpr uint16_t RoomBotTeam = 0x0331;  // up: message "room_bot_team", the bot's player id
constexpr uint16_t RoomAilv = 0x0332;     // up: message "room_ailv", a bot's player id and level
constexpr uint16_t RoomAinpc = 0x0333;    // up: message "room_ainpc", a bot's player id and character

// ---- social ---------------------------------------------------------------

constexpr uint16_t FriendsAsk = 0x0401;   // up: message "friends", asks for the friend list (empty)
constexpr uint16_t FriendList = 0x0402;   // down: event "friends", the friend list as JSON text
constexpr uint16_t FriendOp = 0x0403;     // up: message "friend", an operation and a name
constexpr uint16_t FriendOk = 0x0404;     // down: event "friend_ok", the operation done and its name
constexpr uint16_t FriendEvent = 0x0405;  // down: event "friend_event", a request or answer from someone
constexpr uint16_t Presence = 0x0406;     // down: one friend's presence, merged into the friend list
constexpr uint16_t PmSend = 0x0410;       // up: message "pm", addressee and text of a whisper
constexpr uint16_t Pm = 0x0411;           // down: event "pm", a whisper with sender, addressee and time
constexpr uint16_t InviteSend = 0x0420;   // up: message "invite", the player asked into one's room
constexpr uint16_t Invite = 0x0421;       // down: event "invite", someone's invitation into a room
constexpr uint16_t InviteOk = 0x0422;     // down: event "invite_ok", the invitation went out
constexpr uint16_t Look = 0x0430;         // up: message "look", asks for an appearance refresh (empty)
constexpr uint16_t UserAsk = 0x0440;      // up: GET "/api/user", another player's profile
constexpr uint16_t Block = 0x0450;        // up: POST "/api/block", the block list and its changes
constexpr uint16_t Report = 0x0451;       // up: POST "/api/report", a report on a player

// ---- shop, bag, equipment and profile edits -------------------------------

constexpr uint16_t ShopList = 0x0501;     // up: GET "/api/shop", a page of the shop
constexpr uint16_t Inventory = 0x0502;    // up: GET "/api/inventory"
constexpr uint16_t Consumables = 0x0503;  // up: GET "/api/consumables"
constexpr uint16_t Buy = 0x0504;          // up: POST "/api/shop/buy", a purchase or a gift
constexpr uint16_t Sell = 0x0505;         // up: POST "/api/shop/sell"
constexpr uint16_t ItemUse = 0x0506;      // up: POST "/api/item/use"
constexpr uint16_t Equip = 0x0507;        // up: POST "/api/equip"
constexpr uint16_t ItemSlot = 0x0508;     // up: POST "/api/itemslot", the quick slots
constexpr uint16_t DailyClaim = 0x0509;   // up: POST "/api/daily/claim"
constexpr uint16_t ProfileBio = 0x050A;   // up: POST "/api/profile/bio", the profile text
constexpr uint16_t ProfileInfo = 0x050B;  // up: POST "/api/profile/info", the profile details
constexpr uint16_t Password = 0x050C;     // up: POST "/api/password", old and new password
constexpr uint16_t BombList = 0x050E;     // up: POST "/api/bomblist"
constexpr uint16_t ItemDiscard = 0x050F;  // up: POST "/api/item/discard"
constexpr uint16_t EmoteSlot = 0x0510;    // up: POST "/api/emoslot"
constexpr uint16_t Nickname = 0x0511;     // up: POST "/api/profile/nick"
constexpr uint16_t ItemBulk = 0x0512;     // up: POST "/api/item/bulk", one action on many items

// ---- quests, pets and couples ---------------------------------------------

constexpr uint16_t Quests = 0x0601;         // up: GET "/api/quests"
constexpr uint16_t QuestClaim = 0x0602;     // up: POST "/api/quests/claim"
constexpr uint16_t Title = 0x0603;          // up: POST "/api/title"
constexpr uint16_t QuestPractice = 0x0604;  // up: POST "/api/quests/practice"
constexpr uint16_t QuestDone = 0x0680;      // down: event "quest_done", the names of the quests done
constexpr uint16_t PetFeed = 0x0701;        // up: POST "/api/pet/feed"
constexpr uint16_t PetUpgrade = 0x0702;     // up: POST "/api/pet/upgrade"
constexpr uint16_t PetUnseal = 0x0703;      // up: POST "/api/pet/unseal"
constexpr uint16_t Couple = 0x0704;         // up: POST "/api/couple"

// ---- guild ----------------------------------------------------------------

constexpr uint16_t GuildInfo = 0x0801;      // up: message "guild" op "info", asks for the player's guild (empty)
constexpr uint16_t GuildSearch = 0x0802;    // up: message "guild" op "search", the query
constexpr uint16_t GuildViewAsk = 0x0803;   // up: message "guild" op "view", the guild id
constexpr uint16_t GuildCreate = 0x0804;    // up: message "guild" op "create", name, emblem and rules
constexpr uint16_t GuildJoin = 0x0805;      // up: message "guild" op "apply" or "join", and the guild id
constexpr uint16_t GuildCancel = 0x0806;    // up: message "guild" op "cancel" (empty)
constexpr uint16_t GuildMemberOp = 0x0807;  // up: message "guild", any other op and the member's name
constexpr uint16_t GuildLeave = 0x0808;     // up: message "guild" op "leave" (empty)
constexpr uint16_t GuildDisband = 0x0809;   // up: message "guild" op "disband" (empty)
constexpr uint16_t GuildNotice = 0x080A;    // up: message "guild" op "notice", the notice text
constexpr uint16_t GuildSettings = 0x080B;  // up: message "guild" op "settings", emblem and rules
constexpr uint16_t GuildChat = 0x080C;      // up: message "gchat", a line to the guild
constexpr uint16_t GuildPanel = 0x0880;     // down: event "guild", the panel data as JSON text
constexpr uint16_t GuildList = 0x0881;      // down: event "guild_list", a query and the guilds found
constexpr uint16_t GuildView = 0x0882;      // down: event "guild_view", one guild's page as JSON text
constexpr uint16_t GuildOk = 0x0883;        // down: event "guild_ok", the op done and the name it concerned

// ---- picture game, adventure, basket, gifts, notes, ladder, lottery -------

constexpr uint16_t PictureGame = 0x0901;  // up: "/api/hc", a request of the picture game
constexpr uint16_t Tower = 0x0A01;        // up: GET "/api/tower", the tower overview
constexpr uint16_t RpgEquip = 0x0A02;     // up: POST "/api/rpgeq", heroes, equipment and bag
constexpr uint16_t RpgBox = 0x0A03;       // up: POST "/api/rpgbox", the reward box picked
constexpr uint16_t RpgResult = 0x0A80;    // down: event "rpg_result", an adventure stage's result
constexpr uint16_t BonusResult = 0x0A81;  // down: event "bonus_result", a bonus stage's result
constexpr uint16_t RpgBoxes = 0x0A82;     // down: event "rpg_boxes", the party's reward boxes
constexpr uint16_t RpgBoxOpen = 0x0A83;   // down: event "rpg_box_open", a box a party member opened
constexpr uint16_t Basket = 0x0B01;       // up: "/api/basket", the egg basket and coupon shop
constexpr uint16_t Gifts = 0x0C01;        // up: "/api/gifts", the gift list
constexpr uint16_t GiftNotice = 0x0C02;   // down: event "gift_notice", a gift received, as JSON text
constexpr uint16_t Notes = 0x0D01;        // up: "/api/notes", the mail notes
constexpr uint16_t NoteNew = 0x0D02;      // down: event "note_new", the count of unread notes
constexpr uint16_t LadderWait = 0x0E01;   // down: event "ladder_wait", waiting in the ranked queue
constexpr uint16_t Ladder = 0x0E02;       // up: "/api/ladder", an operation of the ranked ladder
constexpr uint16_t LadderStat = 0x0E03;   // down: event "ladder_stat", the standing after a ranked match
constexpr uint16_t Gacha = 0x0F01;        // up: "/api/gacha", the lottery and event mini-games
constexpr uint16_t GachaPush = 0x0F02;    // down: a lottery event as JSON text, its "t" its own

// ---- the match ------------------------------------------------------------

constexpr uint16_t MatchStart = 0x2001;   // down: event "match_start", map, players and mode block
constexpr uint16_t Loadout = 0x2002;      // down: event "loadout", the player's items in the match
constexpr uint16_t State = 0x2003;        // down, either link: event "state", the match's changing parts
constexpr uint16_t EventNames = 0x2004;   // down: one event "event" per name
constexpr uint16_t RpgMap = 0x2005;       // down: event "rpg_map", an adventure stage's map
constexpr uint16_t Input = 0x2010;        // up, match link: message "input", the held direction
constexpr uint16_t Pos = 0x2011;          // up, match link: messages "pos" and "hit", position and facing
constexpr uint16_t Bomb = 0x2012;         // up, match link: message "bomb", where a bomb goes
constexpr uint16_t Use = 0x2013;          // up, match link: message "use", an item and the facing
constexpr uint16_t Mash = 0x2014;         // up, match link: message "mash" (empty)
constexpr uint16_t UseRes = 0x2015;       // down: event "useres", an item use's result
constexpr uint16_t PosFix = 0x2016;       // down: event "pfix", a corrected position
constexpr uint16_t Dart = 0x2017;         // down: event "dart", two cells and a time
constexpr uint16_t Scan = 0x2018;         // down: event "scan", cells and a time
constexpr uint16_t MatchResult = 0x2019;  // down, lobby link: event "match_result", the match is over
constexpr uint16_t Emote = 0x2020;        // both: message "emote" up the lobby link, event "emote" down
constexpr uint16_t Skill = 0x2021;        // up, match link: message "skill", the skill's number
constexpr uint16_t MatchJoin = 0x2030;    // up, match link: the ticket of the match assignment
constexpr uint16_t MatchClosed = 0x2031;  // down, match link: match id and why the match ended

// ---- game modes: a mode block's opcode in a match start or state, or a
// mode's own frame --------------------------------------------------------

constexpr uint16_t Survival = 0x2100;     // mode block of survival
constexpr uint16_t Timebomb = 0x2110;     // mode block of the time bomb
constexpr uint16_t Hedgehog = 0x2120;     // mode block of the hedgehog
constexpr uint16_t Captain = 0x2130;      // mode block of the captain
constexpr uint16_t NpcCaptain = 0x2140;   // mode block of the NPC captain (a survival block inside)
constexpr uint16_t DarkHero = 0x2150;     // mode block of the dark hero
constexpr uint16_t Zombie = 0x2160;       // mode block of the zombie mode
constexpr uint16_t Kart = 0x2170;         // mode block of the kart race
constexpr uint16_t Rabbit = 0x2180;       // mode block of the rabbit catch
constexpr uint16_t Wriggle = 0x2190;      // mode block of the wriggle (a boss-map block inside)
constexpr uint16_t Bula = 0x21A0;         // mode block of the bula stones
constexpr uint16_t Clover = 0x21B0;       // mode block of the clover
constexpr uint16_t Snowfight = 0x21C0;    // mode block of the snowball fight
constexpr uint16_t Magnest = 0x21D0;      // mode block of the lava nest
constexpr uint16_t IamBoss = 0x21E0;      // mode block of the seal boss
constexpr uint16_t BonusKey = 0x21F0;     // down: event "bonus_key", the bonus keys held
constexpr uint16_t BonusOffer = 0x21F1;   // down: event "bonus_offer", a bonus map to enter
constexpr uint16_t BonusEnter = 0x21F2;   // up, lobby link: message "bonus_enter", the offered map's key
constexpr uint16_t Qel = 0x2200;          // mode block of the boss map
constexpr uint16_t Rpg = 0x2300;          // mode block of the adventure (a boss-map block inside)
constexpr uint16_t Stage = 0x23F0;        // mode block of the stage: its boss and monsters
constexpr uint16_t StageResult = 0x23F8;  // down: event "stage_result", a stage's outcome
constexpr uint16_t RoomMonsel = 0x23F9;   // up, lobby link: message "room_monsel", the monster map and its rule

}  // namespace bnet::op
