/*
 * Fixed texts in thirteen languages, kept as parallel arrays: a language's position in Languages
 * is the position of its text in each Wording. A reader finds the index once and uses it for any
 * wording; German is index 3, so Notice[3] is "Hinweis" and Start[3] is "Starten". A language that
 * is not in Languages has no index, so the reader needs a fallback of its own. Everything is
 * constexpr, so nothing has to be loaded or set up before the first use. The strings are plain
 * char literals, so their bytes depend on the character set the compiler is told to use.
 */
#pragma once

#include "Engine/Base/SystemLanguage.h"

#include <array>

// The wording of the SDK's popups, which show before the game's texts are loaded.
namespace fizz::KenroWords {

// The order here is the key to all the arrays below. Moving a language means moving its text in
// each of them, and the compiler cannot notice a mismatch. Adding one lengthens Wording, and an
// array that is not extended still compiles, with a null pointer in its last place. Removing one
// makes the longer lists fail to compile.
inline constexpr std::array Languages{SystemLanguage::English,
                                      SystemLanguage::Korean,
                                      SystemLanguage::Japanese,
                                      SystemLanguage::German,
                                      SystemLanguage::Spanish,
                                      SystemLanguage::French,
                                      SystemLanguage::Indonesian,
                                      SystemLanguage::Portuguese,
                                      SystemLanguage::Thai,
                                      SystemLanguage::Vietnamese,
                                      SystemLanguage::ChineseSimplified,
                                      SystemLanguage::ChineseTraditional,
                                      SystemLanguage::Russian};

// One text in each of those languages.
using Wording = std::array<const char*, Languages.size()>;

// Equal entries must stay, because the position alone tells the language. Spanish, at index 4, has
// its own word, and the two Chinese forms differ in their first character.
inline constexpr Wording Ok{"OK", "확인", "OK", "OK", "Aceptar", "OK", "OK", "OK", "ตกลง", "OK", "确定", "確定", "ОК"};

// Spanish and Portuguese share a word, and so do the two Chinese entries. Dropping the second "提示"
// as a duplicate would move the Russian text to index 11, Traditional Chinese, and leave a null at
// index 12.
inline constexpr Wording Notice{"Notice", "알림",   "お知らせ",  "Hinweis", "Aviso", "Information", "Pemberitahuan",
                                "Aviso",  "ประกาศ", "Thông báo", "提示",    "提示",  "Внимание"};

// A short title rather than a sentence, so it has no full stop. The Japanese entry says
// "connection error" where the others say that there is no connection. The four texts on a source
// line are only layout: Thai opens the third line and is index 8.
inline constexpr Wording NoConnection{"No connection", "연결 없음",        "接続エラー",        "Keine Verbindung",
                                      "Sin conexión",  "Pas de connexion", "Tidak ada koneksi", "Sem conexão",
                                      "ไม่มีการเชื่อมต่อ",  "Không có kết nối", "没有网络连接",      "沒有網路連線",
                                      "Нет соединения"};

// Asks the player to try again, so it suits a moment when another attempt is possible;
// RestartPlease is the text for when it is not. German addresses the player informally and French
// formally, and the longer texts below keep to that.
inline constexpr Wording CheckInternet{"Please check your internet connection and try again.",
                                       "인터넷 연결을 확인한 후 다시 시도해 주세요.",
                                       "インターネット接続を確認して、もう一度お試しください。",
                                       "Bitte prüfe deine Internetverbindung und versuche es erneut.",
                                       "Comprueba tu conexión a internet e inténtalo de nuevo.",
                                       "Vérifiez votre connexion Internet et réessayez.",
                                       "Periksa koneksi internetmu, lalu coba lagi.",
                                       "Verifique sua conexão com a internet e tente novamente.",
                                       "โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง",
                                       "Vui lòng kiểm tra kết nối mạng rồi thử lại.",
                                       "请检查网络连接后重试。",
                                       "請檢查網路連線後再試一次。",
                                       "Проверьте подключение к интернету и повторите попытку."};

// Unlike CheckInternet, this text offers no further attempt: it sends the player out of the game
// and back in once the connection returns. The word "still" also implies an earlier failure, so it
// reads wrongly as the first message.
inline constexpr Wording RestartPlease{
    "The connection is still down. Please restart the game once it is back.",
    "아직 연결되지 않습니다. 연결이 복구되면 게임을 다시 시작해 주세요.",
    "まだ接続できません。接続が戻ったらゲームを再起動してください。",
    "Noch immer keine Verbindung. Bitte starte das Spiel neu, sobald sie wieder da ist.",
    "Sigue sin haber conexión. Reinicia el juego cuando vuelva.",
    "Toujours pas de connexion. Relancez le jeu dès son retour.",
    "Koneksi masih terputus. Mulai ulang game setelah tersambung.",
    "Ainda sem conexão. Reinicie o jogo quando ela voltar.",
    "ยังเชื่อมต่อไม่ได้ โปรดเริ่มเกมใหม่เมื่อเชื่อมต่อได้แล้ว",
    "Vẫn chưa có kết nối. Hãy khởi động lại trò chơi khi có mạng.",
    "仍然无法连接。请在网络恢复后重新启动游戏。",
    "仍然無法連線。請在網路恢復後重新啟動遊戲。",
    "Соединения по-прежнему нет. Перезапустите игру, когда оно появится."};

// Speaks of a passing state and asks for a little patience, so it does not fit a failure that
// waiting cannot cure. The French apostrophe needs no escape inside a double-quoted literal.
inline constexpr Wording AdNotReady{"No ad is ready yet. Please try again in a moment.",
                                    "아직 광고가 준비되지 않았습니다. 잠시 후 다시 시도해 주세요.",
                                    "広告の準備ができていません。しばらくしてからお試しください。",
                                    "Noch ist keine Werbung bereit. Bitte versuche es gleich noch einmal.",
                                    "Aún no hay ningún anuncio. Inténtalo en un momento.",
                                    "Aucune publicité n'est prête. Réessayez dans un instant.",
                                    "Iklan belum siap. Coba lagi sebentar lagi.",
                                    "Ainda não há anúncio disponível. Tente daqui a pouco.",
                                    "โฆษณายังไม่พร้อม โปรดลองอีกครั้งในอีกสักครู่",
                                    "Quảng cáo chưa sẵn sàng. Vui lòng thử lại sau.",
                                    "广告尚未准备好，请稍后再试。",
                                    "廣告尚未準備好，請稍後再試。",
                                    "Реклама ещё не готова. Повторите попытку чуть позже."};

// Announces that the game will close, so it is true only where closing really follows. It gives no
// cause and asks nothing of the player, which lets it serve for different failures at the start.
inline constexpr Wording StartFailed{"The game could not start and has to close.",
                                     "게임을 시작할 수 없어 종료합니다.",
                                     "ゲームを起動できなかったため終了します。",
                                     "Das Spiel konnte nicht starten und wird beendet.",
                                     "El juego no ha podido iniciarse y se cerrará.",
                                     "Le jeu n'a pas pu démarrer et va se fermer.",
                                     "Game tidak dapat dimulai dan akan ditutup.",
                                     "O jogo não pôde iniciar e será fechado.",
                                     "ไม่สามารถเริ่มเกมได้และจะปิดเกม",
                                     "Không thể khởi động trò chơi nên sẽ thoát.",
                                     "游戏无法启动，即将关闭。",
                                     "遊戲無法啟動，即將關閉。",
                                     "Не удалось запустить игру, она будет закрыта."};

// The punctuation belongs to each language: Spanish opens with an inverted mark, French puts a
// space before the mark, and Japanese and Chinese use the full-width one. Spanish says "hello",
// which need not agree with the player's gender as "Bienvenido" would.
inline constexpr Wording Welcome{"Welcome!",    "환영합니다!",     "ようこそ！",       "Willkommen!", "¡Hola!",
                                 "Bienvenue !", "Selamat datang!", "Boas-vindas!",     "ยินดีต้อนรับ!",   "Chào mừng!",
                                 "欢迎！",      "歡迎！",          "Добро пожаловать!"};

// The bracketed word tells the player that this consent is required. It is only text and enforces
// nothing, so it has to agree with what the code that shows it demands. Japanese and Chinese use
// full-width brackets.
inline constexpr Wording AgreeToTerms{"I agree to the terms of service (required)",
                                      "이용약관에 동의합니다 (필수)",
                                      "利用規約に同意する（必須）",
                                      "Ich akzeptiere die Nutzungsbedingungen (Pflicht)",
                                      "Acepto las condiciones de uso (obligatorio)",
                                      "J'accepte les conditions d'utilisation (requis)",
                                      "Saya setuju dengan ketentuan layanan (wajib)",
                                      "Aceito os termos de serviço (obrigatório)",
                                      "ยอมรับข้อกำหนดการใช้บริการ (จำเป็น)",
                                      "Tôi đồng ý với điều khoản dịch vụ (bắt buộc)",
                                      "我同意服务条款（必选）",
                                      "我同意服務條款（必選）",
                                      "Я принимаю условия использования (обязательно)"};

// Each language marks this consent with the same word as in AgreeToTerms, such as "Pflicht" in
// German or "requis" in French, so the two lines read as a pair. Change the marker in both. The
// Traditional Chinese term has one more character than the Simplified one, so neither can be made
// from the other by converting characters.
inline constexpr Wording AgreeToPrivacy{"I agree to the privacy policy (required)",
                                        "개인정보 처리방침에 동의합니다 (필수)",
                                        "プライバシーポリシーに同意する（必須）",
                                        "Ich akzeptiere die Datenschutzerklärung (Pflicht)",
                                        "Acepto la política de privacidad (obligatorio)",
                                        "J'accepte la politique de confidentialité (requis)",
                                        "Saya setuju dengan kebijakan privasi (wajib)",
                                        "Aceito a política de privacidade (obrigatório)",
                                        "ยอมรับนโยบายความเป็นส่วนตัว (จำเป็น)",
                                        "Tôi đồng ý với chính sách bảo mật (bắt buộc)",
                                        "我同意隐私政策（必选）",
                                        "我同意隱私權政策（必選）",
                                        "Я принимаю политику конфиденциальности (обязательно)"};

// The one consent here marked as optional, so the player is told that leaving it out is allowed. A
// rule that made it a condition for starting would contradict this text in all thirteen languages.
inline constexpr Wording AllowNotifications{"Send me notifications (optional)",
                                            "알림 수신에 동의합니다 (선택)",
                                            "通知を受け取る（任意）",
                                            "Benachrichtigungen erhalten (freiwillig)",
                                            "Recibir notificaciones (opcional)",
                                            "Recevoir des notifications (facultatif)",
                                            "Kirimi saya notifikasi (opsional)",
                                            "Receber notificações (opcional)",
                                            "รับการแจ้งเตือน (ไม่บังคับ)",
                                            "Nhận thông báo (tùy chọn)",
                                            "接收通知（可选）",
                                            "接收通知（可選）",
                                            "Получать уведомления (по желанию)"};

// One or two words, for a place with little room. AgreeAll repeats the same verb in each language.
inline constexpr Wording Start{"Start",   "시작", "スタート", "Starten", "Empezar", "Commencer", "Mulai",
                               "Começar", "เริ่ม",  "Bắt đầu",  "开始",    "開始",    "Начать"};

// "All" takes in the optional notifications as well as the two required consents, so the action
// behind this text has to cover the three. It is much longer than Start: the German text has 27
// characters against 7, which matters for the width of whatever carries it.
inline constexpr Wording AgreeAll{"Agree to all and start",      "모두 동의하고 시작",     "すべて同意してスタート",
                                  "Allem zustimmen und starten", "Aceptar todo y empezar", "Tout accepter et commencer",
                                  "Setujui semua dan mulai",     "Aceitar tudo e começar", "ยอมรับทั้งหมดและเริ่ม",
                                  "Đồng ý tất cả và bắt đầu",    "全部同意并开始",         "全部同意並開始",
                                  "Принять всё и начать"};

} // namespace fizz::KenroWords
