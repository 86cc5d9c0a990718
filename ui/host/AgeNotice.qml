import QtQuick
import "../controls"

HostCard {
    title: "适龄提示"
    confirmText: "知道了"

    Topic {
        title: "适合12周岁及以上的玩家"
        text: "《家业》是一款单机模拟经营游戏。未成年人请在家长的陪伴下游玩，合理安排时间。"
    }
    Topic {
        title: "游戏内容"
        text: "故事涉及亲人患病与离世，玩法包含虚构的股票和拍卖。人物、公司与行情均为虚构，不构成投资或医疗建议。"
    }
    Topic {
        title: "没有消费，没有社交"
        text: "桌面版不联网，不播放广告，不收取费用，也没有与陌生人交流的功能。"
    }
}
