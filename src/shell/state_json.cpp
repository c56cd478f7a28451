#include "shell/state_json.hpp"

#include "shell/lock_table.hpp"

namespace wrenholt::shell {

using nlohmann::json;

json toJson(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<std::int32_t>(&v)) return *i;
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return nullptr;
}

namespace {

json listJson(const List& l) {
    json a = json::array();
    for (const auto& v : l.items())
        a.push_back(toJson(v));
    return a;
}

json clipJson(const std::weak_ptr<platform::Clip>& w) {
    auto c = w.lock();
    return c ? json(c->name()) : json(nullptr);
}

template <class T, size_t N>
void family(json& j, const char* prefix, const std::array<T, N>& a, int first = 1) {
    for (size_t i = static_cast<size_t>(first); i < N; ++i) {
        if constexpr (std::is_same_v<T, List>)
            j[prefix + std::to_string(i)] = listJson(a[i]);
        else
            j[prefix + std::to_string(i)] = a[i];
    }
}

}  // namespace

json stateToJson(const GameState& s) {
    json j = json::object();
    j["gameStart"] = s.gameStart;
    j["tim"] = s.tim;
    j["tid"] = s.tid;
    j["min"] = s.min;
    j["sec"] = s.sec;
    j["AddAARR"] = listJson(s.AddAARR);
    j["gameScore"] = s.gameScore;
    j["pauseSound"] = s.pauseSound;
    j["backArray"] = s.backArray;
    j["pFrame"] = s.pFrame;
    j["backFrame"] = s.backFrame;
    j["Fintake"] = s.Fintake;
    j["sNO"] = s.sNO;
    j["objNO"] = s.objNO;
    j["iobjNO"] = s.iobjNO;
    j["tcount"] = s.tcount;
    j["mc"] = clipJson(s.mc);
    j["mc1"] = clipJson(s.mc1);
    j["invObj"] = s.invObj ? json(s.invObj->name()) : json(nullptr);
    j["xPos"] = listJson(s.xPos);
    j["yPos"] = listJson(s.yPos);
    j["posx"] = listJson(s.posx);
    j["posy"] = listJson(s.posy);
    j["EmpArr"] = listJson(s.EmpArr);
    j["refPoint"] = s.refPoint ? json{{"x", s.refPoint->x}, {"y", s.refPoint->y}} : json(nullptr);
    j["invArr"] = listJson(s.invArr);
    j["isetArr"] = listJson(s.isetArr);
    j["rowArr"] = listJson(s.rowArr);
    family(j, "tNo", s.tNo);
    family(j, "atNum", s.atNum);
    family(j, "get", s.get);
    family(j, "inchk", s.inchk);
    family(j, "bArr", s.bArr);
    for (size_t h = 0; h < kHolderLists.size(); ++h)
        j[kHolderLists[h].name] = listJson(s.holders[h]);
    for (const auto& lock : kDialLocks) {
        j["arr" + std::to_string(lock.n)] = listJson(s.arr[lock.n]);
        j["nor" + std::to_string(lock.n)] = s.nor[lock.n];
    }
    j["arr" + std::to_string(kGridList)] = listJson(s.arr[kGridList]);
    j["count1"] = s.count1;
    j["count2"] = s.count2;
    j["glow1"] = {{"color", s.glow1.color},       {"alpha", s.glow1.alpha},
                  {"blurX", s.glow1.blurX},       {"blurY", s.glow1.blurY},
                  {"strength", s.glow1.strength}, {"quality", s.glow1.quality}};
    for (int n : kTileBoards) {
        j["TileArr" + std::to_string(n)] = listJson(s.TileArr[n]);
        j["FFFnk" + std::to_string(n)] = s.FFFnk[n];
    }
    family(j, "chk", s.chk);
    family(j, "ckk", s.ckk);
    family(j, "hkk", s.hkk);
    family(j, "csk", s.csk);
    family(j, "hint", s.hint);
    family(j, "visited", s.visited);
    j["lastEffect"] = s.lastEffect;
    j["bgSndObj"] = s.bgSndObj;
    j["bgTransForm"] = s.bgTransForm;
    j["bgChannel"] = s.bgChannel;
    return j;
}

}  // namespace wrenholt::shell
