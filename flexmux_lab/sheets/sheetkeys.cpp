/*
 * Holds the texts and the answer key of the three self-check sheets and judges a page of ticks
 * against that key. The raw tables are compile-time data; on the first request build() turns all
 * three into SheetTable objects, which then stay in place for the rest of the program. A sheet
 * window looks up its table by number, numbers its boxes with answerBox() and hands the ticks of a
 * page to judgePage(). The key is an answer's position, so reordering the answers of a question
 * means changing its `right` as well.
 */
#include "sheets/sheetkeys.h"

#include <stdexcept>

namespace {

// Plain pointers to UTF-16 literals rather than QString, so that the tables can be constexpr;
// build() makes the QString copies.
struct RawQuestion {
    const char16_t* label;
    const char16_t* answers[sheets::AnswersPerQuestion];
    // Index into `answers`, 0 to 2. judgePage() compares it with the answer's place from left to
    // right.
    int right;
};

using RawSheet = std::array<RawQuestion, 10>;

// Texts exactly as the students see them, odd spacing and spelling included.
// clang-format off
constexpr RawSheet Sheet1 = {{
    {u"Вопрос №1 \n" u"Сколько блоков в мультиплексоре отведено под установку согласующих устройств?",
     {u"15", u"16", u"20"},
     0},
    {u"Вопрос №2\n" u"Сколько посадочных мест занимает при установке в мультиплексор блок 4Е1?",
     {u"2", u"1", u"4"},
     1},
    {u"Вопрос №3\n" u"Укажите марку евроконструктива",
     {u"3U84TE", u"6U84TE", u"3U86TE"},
     0},
    {u"Вопрос №4\n" u"Какими напряжениями может запитываться мультиплексор?",
     {u"переменное 380, 60-80", u"переменное 380, 24-60", u"переменное 220,24-60"},
     2},
    {u"Вопрос №5\n" u"Через какой интерфейс к мультиплексору подключается рабочая станция?",
     {u"RJ 45", u"RS 434", u"RS 232"},
     2},
    {u"Вопрос №6\n" u"Может ли мультиплексор синхронизироваться от потоков Е1?",
     {u"Нет", u"Да", u"В исключительных случаях"},
     1},
    {u"Вопрос №7\n" u"Какова высота мультиплексора в юнитах?",
     {u"3U", u"6U", u"9U"},
     0},
    {u"Вопрос №8\n" u"К какому блоку подключается рабочая станция для управления мультиплексором?",
     {u"ЦП-91", u"БП24-60", u"4Е1"},
     0},
    {u"Вопрос №9\n" u"Какие блоки преобразуют сигналы канальных окончаний в цифровой вид?",
     {u"1Е1", u"блоки согласующих устройств", u"4Е1"},
     1},
    {u"Вопрос №10\n" u"Какими блоками согласующих устройств осуществляется транзит каналов ТЧ?",
     {u"1Е1, 4Е1", u"4АК, 8АК", u"4ТЧ, 4ТЕМ"},
     2},
}};

// Position in the table decides the page: the first five rows are page 1, the rest page 2. The key
// of page 1 here is 2, 0, 0, 2, 0, so by answerBox() the page passes with exactly boxes 18, 19,
// 22, 27 and 28 ticked.
constexpr RawSheet Sheet2 = {{
    {u"Вопрос №1\n" u"Для выноса абонентской емкости со стороны абонента подключается плата :",
     {u"4ТЧ", u"4АЛ", u"4АК"},
     2},
    {u"Вопрос №2\n" u"Какая плата не используется для транзита ТЧ?",
     {u"4СЛУ", u"4ТЧ", u"4ТЕМ"},
     0},
    {u"Вопрос №3\n" u"Какая из плат обеспечивает подключение 8 телефонных аппаратов в двухпроводном режиме?",
     {u"8АК", u"4АК", u"4С64"},
     0},
    {u"Вопрос №4\n" u"В каком из режимом работает плата 4СЛУ?",
     {u"4-х проводном", u"2-х проводном", u"3-х проводном"},
     2},
    {u"Вопрос №5 Промежуточный мультиплексор - это ...?",
     {u"мультиплексор ввода-вывода", u"оконечный мультиплексор", u"нет правильного варианта"},
     0},
    {u"Вопрос №6\n" u"Какова максимальная дальность подключения мультиплексоров по ВОК?",
     {u"2 км", u"15 км", u"не лимитировано"},
     1},
    {u"Вопрос №7\n" u"Для выноса абонентской емкости со стороны АТС подключается плата...",
     {u"1Е1", u"4СЛУ", u"4АЛ"},
     2},
    {u"Вопрос №8\n" u"При транзите каналов ТЧ какая из плат  обеспечивает не только 4-ехпроводный режим передачи?",
     {u"4ТЕМ", u"4ТЧ", u"4АК"},
     0},
    {u"Вопрос №9\n" u"С помощью какого блока в мультиплексор вводятся ОЦК?",
     {u"4С64", u"1Е1", u"4Е1"},
     0},
    {u"Вопрос №10\n" u"Какому блоку мультиплексора \"Маком-МХ\" абонентским устройством служит телефон МБ?",
     {u"4АК", u"4Е1", u"4МБ"},
     2},
}};

// Page 2 of this sheet has the key 1, 1, 2, 1, 2, which answerBox() turns into boxes 2, 5, 9, 11
// and 15.
constexpr RawSheet Sheet3 = {{
    {u"Вопрос №1\n" u"Имеет ли блок БП24-60 защиту от перегрузки?",
     {u"да", u"нет", u"зависит от комплектаци"},
     0},
    {u"Вопрос №2\n" u"Имеет ли блок ЦП-91 генератор синхросигнала?",
     {u"нет", u"зависит от комплектации", u"да"},
     2},
    {u"Вопрос №3\n" u"Входное/выходное сопротивление платы 8АК?",
     {u"600 Ом", u"400 Ом", u"200 Ом"},
     0},
    {u"Вопрос №4\n" u"Какова величина тока имитатора шлейфа платы 4АЛ?",
     {u"не менее 35 мА", u"не менее 65 мА", u"не более 65 мА"},
     0},
    {u"Вопрос №5\n" u"Поддерживает ли плата 4СЛУ автоотбой? ",
     {u"поддерживает", u"не поддерживает", u"зависит от комплектации"},
     1},
    {u"Вопрос №6\n" u"Какой из режимов входных/выходных уровней платы 4ТЕМ используется для двухпроводного режима? ",
     {u"-13/+4,3 дБм", u"0/-6 дБм", u"0/0 дБм"},
     1},
    {u"Вопрос №7\n" u"Какова величина входного и выходного сопротивления окончания  платы 1Е1?",
     {u"600 Ом", u"120 Ом", u"400 Ом"},
     1},
    {u"Вопрос №8\n" u"Тактовая частота модуля 4Е1?",
     {u"2048 кбит/с", u"1024 кГц", u"2048 кГц"},
     2},
    {u"Вопрос №9\n" u"Входной и выходной порты платы 4С64...",
     {u"не симетричны", u"симетричны", u"зависит от комплектации"},
     1},
    {u"Вопрос №10\n" u"Можно ли в мультиплексоре \"Маком-МХ\" изменять вид линейного кодирования потоков Е1?",
     {u"нет правильного ответа", u"нет", u"только с HDB3 на AMI и обратно"},
     2},
}};
// clang-format on

SheetTable build(int number, const char16_t* caption, const RawSheet& raw, SheetButton check1,
                 SheetButton forward1, SheetButton check2, SheetButton back2, int threeStateBox) {
    // Raw and built tables both hold ten questions of three answers, so the loops can index one by
    // the other without a bounds check.
    SheetTable table;
    table.number = number;
    table.caption = QString::fromUtf16(caption);
    for (size_t q = 0; q < raw.size(); ++q) {
        SheetQuestion& question = table.questions[q];
        question.label = QString::fromUtf16(raw[q].label);
        for (size_t a = 0; a < question.answers.size(); ++a)
            question.answers[a] = QString::fromUtf16(raw[q].answers[a]);
        question.right = raw[q].right;
    }
    // The designer names are not tied to a role across sheets: "EffectButton3" is the back button
    // on sheet 1 but the forward button on sheets 2 and 3. Pick a button by its field, not by its
    // name.
    table.check1 = check1;
    table.forward1 = forward1;
    table.check2 = check2;
    table.back2 = back2;
    table.threeStateBox = threeStateBox;
    return table;
}

} // namespace

namespace sheets {

// The returned reference stays valid until the program ends, so a caller may keep it instead of
// copying the table.
const SheetTable& sheetTable(int sheet) {
    // A function-local static is initialised once, even with several threads calling. Sheet 1
    // gives its grey state to answerBox(2, 0), which is 16 + 3 * 1 + 0 = 19; the other sheets pass
    // 0, which no box has, as numbering starts at 1.
    static const std::array<SheetTable, SheetCount> tables{
        build(1, u"Вопросы раздела \"Структурная схема\"", Sheet1, {"EffectButton1", {696, 472}},
              {"EffectButton4", {728, 128}}, {"EffectButton2", {688, 464}},
              {"EffectButton3", {704, 120}}, answerBox(2, 0)),
        build(2, u"Вопросы раздела \"Типы соединений\"", Sheet2, {"EffectButton1", {704, 464}},
              {"EffectButton3", {736, 136}}, {"EffectButton2", {704, 483}},
              {"EffectButton4", {720, 131}}, 0),
        build(3, u"Вопросы раздела \"Описание блоков\"", Sheet3, {"EffectButton1", {704, 464}},
              {"EffectButton3", {736, 136}}, {"EffectButton2", {704, 443}},
              {"EffectButton4", {736, 131}}, 0),
    };
    // Must come before the index below: sheet 0 would become a huge size_t after the subtraction.
    if (sheet < 1 || sheet > SheetCount)
        throw std::out_of_range("no such sheet");
    return tables[size_t(sheet - 1)];
}

// Expects question 1 to 10 and answer 0 to 2 and does not check them. Question 5, answer 2 gives
// 16 + 3 * 4 + 2 = 30; question 6, answer 0 gives 1 + 0 + 0 = 1.
int answerBox(int question, int answer) {
    const int first = pageOf(question) == 1 ? 16 : 1;
    const int onPage = (question - 1) % QuestionsPerPage;
    return first + AnswersPerQuestion * onPage + answer;
}

// A wrong tick outranks a missing right one, so the two cases are handled differently: the first
// returns at once, the second is only remembered. A page with nothing ticked is Incomplete.
Verdict judgePage(const SheetTable& sheet, int page, const PageTicks& ticked) {
    bool complete = true;
    for (int q = 0; q < QuestionsPerPage; ++q) {
        // Maps the page's question to the sheet's: page 2, q 0 is questions[5].
        const SheetQuestion& question = sheet.questions[size_t((page - 1) * QuestionsPerPage + q)];
        for (int a = 0; a < AnswersPerQuestion; ++a) {
            const bool isTicked = ticked[size_t(q)][size_t(a)];
            // No early return for a missing right answer, because a later question may still hold
            // a wrong tick. With question 1 empty and question 5 wrong the verdict has to be
            // Wrong, not Incomplete.
            if (a == question.right)
                complete = complete && isTicked;
            else if (isTicked)
                return Verdict::Wrong;
        }
    }
    return complete ? Verdict::Right : Verdict::Incomplete;
}

} // namespace sheets
