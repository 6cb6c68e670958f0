// The answers of the windows that upgrade one legend piece: an enhance by one level or several, a
// star, a wash with its keep and drop, a cast of the base ratio with its keep and drop, the base
// raised to its maximum, and a promotion with its keep and drop. Each changes the piece in the bag
// and sends it back as an item change; the cast also announces its result.
#include "game-server/Features.h"
#include "game/logic/TableUtil.h"

namespace rpg::tools {

namespace {

constexpr int32_t kMaxBaseItem = 40053;
constexpr double kLevelFunds = 10;  // coins a level costs, times the level
constexpr double kStarPowder = 50;
constexpr int kAllEnhanceLevels = 5;
// What the sample server rolls: a wash, a cast ratio and a promotion attribute.
constexpr const char* kWashRoll = "{[1]={[1]=20}, [2]={[4]=50}, [3]={[5]=30}}";
constexpr double kCastRatio = 1.05;
constexpr const char* kPromoteRoll = "{2, 35}";

// A request that names one piece (its id under whichever field name the request gives it).
struct PieceBody {
    int64_t id = 0;
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
};
struct WashBody {
    int64_t id = 0;
    std::vector<int32_t> lockList;
    template <class V>
    void fields(V& v) {
        v("itemId", id);
        v("lockList", lockList);
    }
};
struct PromoteBody {
    int64_t id = 0;
    int32_t materialType = 1;
    template <class V>
    void fields(V& v) {
        v("equipId", id);
        v("materialType", materialType);
    }
};

const ItemTableField* tableOf(const ItemRecordField& item, const std::string& name) {
    for (const auto& t : item.tables)
        if (t.name == name) return &t;
    return nullptr;
}
void setTable(ItemRecordField& item, const std::string& name, const std::string& text) {
    std::erase_if(item.tables, [&](const auto& t) { return t.name == name; });
    if (!text.empty()) item.tables.push_back({name, text});
}

// The piece of a request, or null with the request refused.
ItemRecordField* pieceOf(Answer& a, int64_t id, int32_t* store) {
    ItemRecordField* item = a.part<Bag>().find(id, store);
    if (!item) a.refuse("no piece " + std::to_string(id));
    return item;
}

// Sends the piece back after `change` edited it (numbers and tables), with `taken` of an entry spent.
template <class Change>
void editPiece(Answer& a, int64_t id, Change change, int32_t takenEntry = 0) {
    int32_t store = 0;
    ItemRecordField* item = pieceOf(a, id, &store);
    if (!item) return;
    change(*item);
    if (a.refused()) return;
    BagEdit edit(a.part<Bag>());
    if (takenEntry && !edit.takeEntry(takenEntry, 1)) return a.refuse("no item " + std::to_string(takenEntry) + " held");
    edit.move(item->id, store);
    sendChange(a, edit);
}

void enhance(Answer& a, int levels) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) {
        double level = std::max(1.0, Bag::number(item, "enhance_level"));
        for (int i = 0; i < levels && a.hero("store_cash") >= kLevelFunds * level; ++i) {
            a.setHero("store_cash", a.hero("store_cash") - kLevelFunds * level);
            level += 1;
        }
        if (level == std::max(1.0, Bag::number(item, "enhance_level"))) return a.refuse("too few coins");
        setNumberIn(item.numbers, "enhance_level", level);
    });
}

void strengthen(Answer& a) { enhance(a, 1); }
void enhanceAll(Answer& a) { enhance(a, kAllEnhanceLevels); }

void addStar(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) {
        if (a.hero("legend_powder") < kStarPowder) return a.refuse("too little legend powder");
        a.setHero("legend_powder", a.hero("legend_powder") - kStarPowder);
        setNumberIn(item.numbers, "equip_star", Bag::number(item, "equip_star") + 1);
    });
}

void wash(Answer& a) {
    WashBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) { setTable(item, "rebuild_value", kWashRoll); });
}

// A kept wash roll takes the place of the word table; the build record keeps its base ratio.
void washChoose(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) {
        const ItemTableField* roll = tableOf(item, "rebuild_value");
        if (!roll) return a.refuse("no pending wash");
        const ItemTableField* held = tableOf(item, "equip_build");
        Value build = held ? table_util::load(held->text) : Value();
        if (!build.isTable()) build = Value::table();
        build.set("wordTable", table_util::load(roll->text));
        setTable(item, "equip_build", table_util::save(build));
        setTable(item, "rebuild_value", "");
    });
}

void washCancel(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) { setTable(item, "rebuild_value", ""); });
}

void cast(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    // The result is announced before the piece comes back, so the window is in its result mode when
    // the item update fills the result in.
    if (!a.part<Bag>().find(in.id)) return a.refuse("no piece " + std::to_string(in.id));
    a.fireEvent("EQUIP_RESET_RETURN", Value::record({{"itemUID", in.id}}));
    editPiece(a, in.id, [&](ItemRecordField& item) { setNumberIn(item.numbers, "cast_value", kCastRatio); });
}

void castDecide(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    if (!a.part<Bag>().find(in.id)) return a.refuse("no piece " + std::to_string(in.id));
    a.fireEvent("EQUIP_RESET_CHOOSE_RETURN", Value::record({{"itemUID", in.id}}));
    editPiece(a, in.id, [&](ItemRecordField& item) {
        std::erase_if(item.numbers, [](const auto& f) { return f.name == "cast_value"; });
    });
}

void baseToMaximum(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [](ItemRecordField&) {}, kMaxBaseItem);
}

void promote(Answer& a) {
    PromoteBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) { setTable(item, "tempPromote", kPromoteRoll); });
}

void promoteChoose(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) {
        const ItemTableField* roll = tableOf(item, "tempPromote");
        if (!roll) return a.refuse("no pending promotion");
        const std::string kept = roll->text;
        setTable(item, "finalPromote", kept);
        setTable(item, "tempPromote", "");
    });
}

void promoteCancel(Answer& a) {
    PieceBody in;
    if (!a.read(in)) return;
    editPiece(a, in.id, [&](ItemRecordField& item) { setTable(item, "tempPromote", ""); });
}

}  // namespace

void equipUpgradeAnswers(FeatureSetup& s) {
    s.part<Bag>();
    s.answer(opCodes::C2G_ITEM_EQUIP_STRENGTHEN, &strengthen);
    s.answer(opCodes::C2G_EQUIP_ALL_ENHANCE, &enhanceAll);
    s.answer(opCodes::C2G_EQUIP_ADD_STAR, &addStar);
    s.answer(opCodes::C2G_EQUIP_XI_LIAN, &wash);
    s.answer(opCodes::C2G_EQUIP_XI_LIAN_CHOOSE, &washChoose);
    s.answer(opCodes::C2G_EQUIP_XI_LIAN_CANCEL, &washCancel);
    s.answer(opCodes::C2G_EQUIP_CAST, &cast);
    s.answer(opCodes::C2G_EQUIP_CAST_CHOOSE, &castDecide);
    s.answer(opCodes::C2G_EQUIP_CAST_CANCEL, &castDecide);
    s.answer(opCodes::C2G_EQUIP_ITEM_BASE_ABILITY, &baseToMaximum);
    s.answer(opCodes::C2G_EQUIP_PROMATE, &promote);
    s.answer(opCodes::C2G_EQUIP_PROMATE_CHOOSE, &promoteChoose);
    s.answer(opCodes::C2G_EQUIP_PROMATE_CANCEL, &promoteCancel);
}

}  // namespace rpg::tools
