#pragma once

// The capture messages that more than one check shows: the checks of the
// data-entry window's pages and the completeness check that saving,
// calculating and deskjet printing run first. Each text stands here once.
namespace MensajeCaptura {

// The blanks page says "balnco" when its count is left empty; the completeness
// check spells it right. Both are the program's own texts.
inline constexpr char FaltaBlancosEnSuPagina[] = "Falta capturar el número de determinaciones del balnco";
inline constexpr char FaltaBlancos[] = "Falta capturar el número de determinaciones del blanco";
inline constexpr char FueraDeRangoBlancos[] = "Datos fuera de rango, 2-10 determinaciones del blanco";
inline constexpr char FaltaNiveles[] = "Falta capturar el número de niveles.";
inline constexpr char FueraDeRangoNiveles[] = "Datos fuera de rango, 2-10 número de niveles";
inline constexpr char CeldasBlancos[] =
    "El número de celdas de captura para los blancos, no coincide con el número de blancos especificado.";
inline constexpr char CeldasNiveles[] =
    "El número de celdas de captura para los niveles, no coincide con el número de niveles especificado.";
inline constexpr char NoNumerico[] = "El valor de captura no es un valor numérico.";

} // namespace MensajeCaptura
