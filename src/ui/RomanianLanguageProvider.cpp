/*
 * Hands its base class, LanguageTextTable, the pairs of key and Romanian text, all in the
 * constructor; the class adds no lookup of its own. The texts cover the download of the
 * animations, the update of the application and the settings dialog. SettingsCanvas, for one,
 * fetches the names of its switches and playback modes by these keys through the current language.
 */
#include "src/ui/RomanianLanguageProvider.h"

namespace VeskUtils::Interface {

// A key is matched as text, so it can change only together with the code that asks for it.
// Neighbouring string pieces are joined with nothing between them, which is why a piece that
// breaks off inside a text ends in its own space. UPDATE_NO_DISK_SPACE_ERROR carries the
// placeholder {0} where the disk is named, and a reworded text has to keep it. UPDATE_ETA and
// UPDATE_ERROR end in a colon and a space, leaving room for a value after them.
RomanianLanguageProvider::RomanianLanguageProvider()
    : LanguageTextTable({
          {"NO_SPACE",
           "Nu ați avut destul spațiu pentru a descărca animațiile, acestea vor fi indisponibile. "
           "Vă rugăm să reporniți aplicația pentru a reîncerca."},
          {"VIDEO_ERROR",
           "S-a produs o eroare la descărcarea animațiilor, acestea vor fi indisponibile. Vă rugăm "
           "să reporniți aplicația pentru a reîncerca."},
          {"VIDEO_COULD_NOT_VERIFY",
           "Nu aveți conexiune la internet pentru a descărca animațiile, acestea vor fi "
           "indisponibile. Vă rugăm să reporniți aplicația pentru a reîncerca."},
          {"VIDEO_CEHCK_NOT_RUN", "Vă rugăm să reporniți aplicația pentru a descărca animațiile."},
          {"MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS", "din memorie"},
          {"MOBILE_VIDEO_PLAYBACK_MODE_FILE", "din fișier"},
          {"VIDEO_DOWNLOAD_CHECK", "Se verifică fișierele..."},
          {"VIDEO_DOWNLOADING", "Se descarcă animațiile..."},
          {"UPDATE_ERROR_TITLE", "Eroare"},
          {"UPDATE_ERROR_SERVERS_VERSION", "Eroare la interogarea ultimei versiuni."},
          {"UPDATE_SPACE_DETECTION_ERROR", "Eroare la interogarea spatiului disponibil pe disc."},
          {"UPDATE_NO_DISK_SPACE_ERROR",
           "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam "
           "sa eliberati spatiu si sa incercati din nou!"},
          {"UPDATE_DOWNLOAD_FOLDER_ERROR", "Eroare la accesarea folderului de descarcari."},
          {"UPDATE_QUESTION_TITLE", "Actualizare"},
          {"UPDATE_COMPLETE_TITLE", "ATENTIE!"},
          {"UPDATE_QUESTION_NEW_VERSION_EXISTS",
           "Este disponibila o actualizare pentru aceasta aplicatie."},
          {"UPDATE_QUESTION_DOWNLOAD_NOW", "Doriti sa o descarcati acum?"},
          {"UPDATE_QUESTION_IGNORE_FOR_7_DAYS", "Ignora actualizarea pentru 7 zile."},
          {"UPDATE_AUTO_FAILED_TITLE", "Eroare la actualizarea automata"},
          {"UPDATE_AUTO_FAILED_MESSAGE",
           "Actualizarea automata a esuat. Doriti sa deschideti pagina produsului sa descarcati "
           "manual? (Dupa descarcare va fi necesar sa inchideti aceasta aplicatie si sa rulati "
           "fisierul descarcat.)"},
          {"UPDATE_DOWNLOAD_ERROR", "Descarcarea actualizarii a esuat."},
          {"UPDATE_DOWNLOADING", "Se descarca actualizarea..."},
          {"UPDATE_ETA", "Timp ramas: "},
          {"UPDATE_ETA_CALCULATING", "se calculeaza..."},
          {"UPDATE_ERROR", "Eroarea primita: "},
          {"UPDATE_USER_CANCELLING", "Descarcarea a fost anulata de utilizator."},
          {"UPDATE_DOWNLOAD_COMPLETE",
           "Aplicatia VESK se va inchide si in scurt timp va porni instalarea actualizarii. Daca "
           "actualizarea nu porneste, va rugam sa o porniti manual! Aceasta se gaseste in folderul "
           "Downloads (directorul Descarcari). \nVA RUGAM SA NU REPORNITI APLICATIA INAINTE DE A "
           "INSTALA ACTUALIZAREA! ACEST LUCRU POATE DUCE LA ESUAREA ACTUALIZARII SAU LA "
           "NEFUNCTIONAREA APLICATIEI."},
          {"SETTINGS_CAPTIONS", "Subtitrări"},
          {"SETTINGS_RESUME_LESSONS", "Reia lecțiile"},
          {"SETTINGS_SWITCH_ON", "pornit"},
          {"SETTINGS_SWITCH_OFF", "oprit"},
      }) {}

}  // namespace VeskUtils::Interface
