/*
 * Holds the newspapers' stories as constants and picks the one for the opening, the win or the
 * kind of defeat. The references given out stay valid for the whole run, so callers need no copy.
 */
#include "screens/shell/stories.h"

namespace jiaye {
namespace {

// Pages stand in the order they are shown, each as headline, picture, article.
constexpr Story kStartStory = {{
    {"各国股价、房价震荡！财务部：\n绝无次贷危机可能", "Scene/news_crisis",
     "本报讯：各大交易所昨日全线下挫，楼市成交几近停滞。财务部发言人一再强调“基本面良好”，随后匆匆赶往银行排队。"},
    {"制造业大规模裁员!\n次贷危机是如何形成的.", "Scene/news_layoffs",
     "本报讯：城东十七家工厂接连停工，数万工人抱着纸箱走出厂门。专家指出，危机早有征兆，只是专家当时都没有看见。"},
    {"考拉市首富Z氏董事长：\n相信国家能够渡过难关!!!", "Scene/news_chairman",
     "本报讯：Z氏董事长宣布不裁一人、不欠一薪，并抵押全部身家为旗下企业输血。“四十年的家业，经得起这场风雨。”"},
    {"Z氏集团破产,董事长重症昏迷,仅留独子一间食品工厂", "Scene/news_bankrupt",
     "本报讯：Z氏大厦今晨贴上封条，董事长当场倒下。医生表示，唯有医疗机器人技术取得突破，才有望让他再度醒来。"},
}};

// This page and the next three are named because several stories share them: the obituary opens
// every game-over story and the successor closes it, while the prize and the helmsman also appear
// in the win.
constexpr NewPaperData kObituary = {
    "讣告：前任Z氏集团董事长辞世", "Scene/news_obituary",
    "前任Z氏集团董事长因病医治无效，于昨夜辞世。老先生白手起家，一生未欠工人一分薪水。遵其遗愿，丧事从简。"};
constexpr NewPaperData kPrize = {
    "诺和平奖得主公布：\n推进医疗科技的商业巨子", "Scene/news_prize",
    "本报讯：评委会称，他资助的研究已惠及千万病患。得主的致辞只有一句：“起初，我只是想救一个人。”"};
constexpr NewPaperData kHelm = {
    "巨浪中的舵手：\nZ氏集团沉浮纪", "Scene/news_helm",
    "从一间漏雨的食品厂重新起步，Z氏的招牌又挂回了考拉市。老工人们都说，少东家看账本的样子，像极了他的父亲。"};
constexpr NewPaperData kSuccessor = {
    "Z氏集团董事长宣布隐退，\n继任者由董事会选定", "Scene/news_retire",
    "本报讯：年轻的董事长昨日辞去一切职务。他离开时，只带走了办公桌上的一张父子合影。"};

constexpr Story kGameEnd = {{
    {"前任Z氏集团董事长日前康复出院\n医疗奇迹！", "Scene/news_recovery",
     "本报讯：换上机器身体的老董事长，昨日自己走出了医院大门。他对记者只说了一句：“劳驾让让，我要去厂里看看。”"},
    kPrize,
    kHelm,
    {"Z氏集团董事长急流勇退，\n商界传奇归隐田园", "Scene/news_retire",
     "本报讯：有人在乡间见到一对父子并肩垂钓，整个下午一无所获，却笑得比敲钟上市那天还要开心。"},
}};

// Single braces do here because the pages are named objects; the stories with pages written out in
// braces need the double pair.
constexpr Story kGameOver1 = {kObituary, kPrize, kHelm, kSuccessor};

// For Progress: the therapy exists, but few families can pay for it.
constexpr Story kGameOver2 = {{
    kObituary,
    {"医疗机构回应收费高昂：\n成本提升，迫不得已", "Scene/news_clinic",
     "本报讯：新疗法虽已问世，账单却令多数家庭望而却步。院方表示深感同情，并提醒缴费窗口在一楼左转。"},
    {"行业解密：职业经理人\n如何帮助企业提高效益", "Scene/news_chairman",
     "一位好经理能让机器转得更快、原料买得更省，还从不忘记补货。受访的老板都说，只恨没有早些请来。"},
    kSuccessor,
}};

// For Standstill: research has stopped for lack of money.
constexpr Story kGameOver3 = {{
    kObituary,
    {"如无资本注入，\n医疗科技未来数年将无寸进", "Scene/news_clinic",
     "本报讯：多家实验室因经费短缺而停摆。一位医生叹道：“办法其实是有的，只是病人等不到那一天。”"},
    {"经济危机下的民生：\n覆巢之下焉有完卵", "Scene/news_layoffs",
     "寒冬未尽，街头的店铺又关了三成。人们说起当年的Z氏集团，都像在说一件很久以前的事。"},
    kSuccessor,
}};

}  // namespace

const Story& StartStory() { return kStartStory; }

const Story& GameEndStory() { return kGameEnd; }

// Any value but Standstill and Progress falls through to the first story, where the research has
// helped others and won the prize.
const Story& GameOverStory(Obituary obituary) {
  if (obituary == Obituary::Standstill) return kGameOver3;
  return obituary == Obituary::Progress ? kGameOver2 : kGameOver1;
}

}  // namespace jiaye
