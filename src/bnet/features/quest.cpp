// Daily quests and the displayed title: loading, claiming and practising
// quests, setting the title, and the server's word that quests were done
// during play.
#include "bnet/features/feature_frames.h"
#include "bnet/codec/codec.h"

namespace bnet {

namespace {

// Quest ids may come as numbers; they travel as their text.
void claim_fields(std::string& b, const json& body) { put_str(b, text_field(body, "id"), 32); }
void title_fields(std::string& b, const json& body) { put_str(b, text_field(body, "title"), 128); }

constexpr RestCall kQuestCalls[] = {
    {"GET", "/api/quests", op::Quests, nullptr},
    {"POST", "/api/quests/claim", op::QuestClaim, claim_fields},
    {"POST", "/api/title", op::Title, title_fields},
    {"POST", "/api/quests/practice", op::QuestPractice, nullptr},
};

bool read_quests_done(std::vector<std::string>& names, Reader& r) { return Fields(r).strs(names, 32, 96).ok(); }

}  // namespace

bool rest_quest(const std::string& method, const std::string& path, const json& body, uint32_t id, std::string& out) {
  return rest_by_path(kQuestCalls, method, path, body, id, out);
}

// Quests have no client messages.
bool ws_quest(const std::string&, const json&, std::string&) { return false; }

bool from_quest(uint16_t opcode, std::string_view payload, std::vector<json>& events) {
  if (opcode != op::QuestDone) return false;
  std::vector<std::string> names;
  if (read_payload(payload, names, read_quests_done)) events.push_back({{"t", "quest_done"}, {"names", names}});
  return true;
}

}  // namespace bnet
