/*
 * Holds the Italian explanations that the problem descriptions pair with their refusal messages,
 * so that the help can say why a value was turned down. The figures quoted in the prose repeat
 * limits kept by the computing code, so a change to one of those limits has to be carried over
 * here.
 */
#pragma once

#include <string_view>

namespace quorva::annuities {

// Why the annuity screens refuse their own values, for the help of the message.
inline constexpr std::string_view kRateTooSmallReason =
    "Con un tasso così piccolo le potenze, arrotondate al reale di 6 byte (circa 12 cifre), "
    "valgono esattamente 1: il fattore della rendita risulta 0 e il risultato non ha valore. "
    "Serve un tasso più grande, per esempio 0.0001.";
// The 0.05 % stands a little above the bound of about 0.041 % from which ComputePaymentCount
// accepts every N, so the promise made to the user holds with some margin.
inline constexpr std::string_view kCountRateTooSmallReason =
    "Con un tasso così piccolo la regolazione della frazione non è attendibile. La parte da "
    "regolare, A − P, è una piccola differenza fra A e il valore attuale P delle N rate "
    "intere; P dipende da v^N, arrotondato al reale di 6 byte (circa 12 cifre), e la divisione "
    "per i ingrandisce quell'arrotondamento. Il programma calcola Y e Z solo se l'errore "
    "possibile resta entro un milionesimo della rata. Serve un tasso più grande (da 0.05 % per "
    "periodo in su il calcolo è sempre possibile) o una rata più grande.";
inline constexpr std::string_view kNotAboveZeroReason =
    "Questa schermata non pone limiti superiori: serve soltanto un numero maggiore di 0.";
// With A = 1000 and i = 10 % the interest is 100: a payment of 90 gives d = 1 - 100/90, below 0,
// which has no logarithm.
inline constexpr std::string_view kBelowInterestReason =
    "La rata non supera l'interesse di un periodo sul valore attuale, A · i: il debito non "
    "diminuirebbe mai. La rata deve essere maggiore del valore indicato nella richiesta.";
inline constexpr std::string_view kPerpetuityReason =
    "La rata è uguale all'interesse di un periodo, A · i: paga solo gli interessi e il "
    "capitale resta intatto, come in una rendita perpetua. Serve una rata maggiore.";
inline constexpr std::string_view kCountTooLargeReason =
    "Con questi valori il numero di rate o la regolazione della frazione escono dal campo "
    "dei numeri rappresentabili (le potenze arrivano al più a circa 1.7E38). Si scrivano "
    "valori più piccoli o una rata più grande.";
inline constexpr std::string_view kPaymentsTooSmallReason =
    "Il valore attuale di n rate R vale n · R al tasso zero e diminuisce quando il tasso "
    "cresce: se A non è minore di n · R, nessun tasso positivo dà alle rate il valore "
    "attuale A.";
// For a large i the factor a is close to 1 / i, so A / RP = 0.001 means i near 1000, that is
// 100000 %.
inline constexpr std::string_view kPaymentTooLargeReason =
    "Una rata maggiore di 1000 volte il valore attuale corrisponde a un tasso periodico di "
    "circa il 100000 % o più: la ricerca per tentativi richiederebbe troppo tempo.";
// With k = 365 a periodic rate of 28 % is already too much: 1.28^365 is about 1.4E39.
inline constexpr std::string_view kAnnualRateTooLargeReason =
    "Il tasso periodico trovato, composto k volte in un anno, dà una potenza (1 + i)^k oltre "
    "il campo del reale di 6 byte (circa 1.7E38): il tasso annuo non si può rappresentare.";

}  // namespace quorva::annuities
