/*
 * Holds the table of controls of a parameters window with six tabs and builds the texts shown on
 * them. The table lives in one function-local list, and the caption lookups go through a search on
 * control name and array index. Labels whose text depends on numbers have an empty caption in the
 * table and are composed on request from values handed in by the caller; other labels fall back to
 * the stored caption. Nothing here changes the project: session values are read, formatted and
 * returned as new strings. A separate query tells which calculation parameter a label stands for,
 * using the same table but a fixed list of label numbers.
 */
#include "model/didascalie_parametri.h"

#include "model/formattazione.h"
#include "model/opzioni_calcolo.h"
#include "model/sessione_progetto.h"
#include "platform/errori.h"
#include "platform/numeri.h"
#include "platform/testo.h"

namespace rasolt {

// Gives access to the single shared table. It is built on the first call and stays unchanged until
// the program ends, so references and pointers into it, such as those returned by Cerca, remain
// valid for callers to keep.
const std::vector<ControlloParametri>& ControlliParametri() {
  // Columns are tab, enclosing frame (empty when the control sits directly on the tab), name,
  // array index (-1 when the control is not in an array), caption, linked parameter (0 for none)
  // and option number (-1 for none). A frame's row comes before the rows that name it as their
  // container, so reading from top to bottom meets a container before its contents. Option numbers
  // run from 0 to 43 without repeats and appear just on option buttons and check boxes. In a
  // two-button choice at most the first button has one, while larger groups number every button.
  static const std::vector<ControlloParametri> controlli = {
    // Tab 0 "A&nalisi Statica", tab 1 "Analisi &Sismica", tab 2 "Parametri Vari ( &1 )",
    // tab 3 "Parametri Vari ( &2 )", tab 4 "&Armature - FRP", tab 5 "Avan&zate".
    {0, "", "fraFondazione", -1, "Schema statico per Analisi Fondazioni", 0, -1},
    {0, "fraFondazione", "optFondazione", 0, "Carichi Locali (fondazioni non collaboranti tra loro)", 0, 0},
    {0, "fraFondazione", "chkTensUnif", -1, "Tensioni uniformi sotto fondazioni con uguale Sigla", 0, 30},
    {0, "fraFondazione", "optFondazione", 1, "Fondazioni su Piano Rigido (travi o platea)", 0, -1},
    {0, "", "fraPiano", -1, "Carichi G,Q e Forze F  specificati nei Dati Piani", 0, -1},
    {0, "fraPiano", "optPiano", 0, "Aggiuntivi", 0, 1},
    {0, "fraPiano", "optPiano", 1, "Sostitutivi", 0, -1},
    {0, "", "fraVento", -1, "Azione del Vento", 0, -1},
    {0, "fraVento", "lblParamCalc", 1, "(valori in kg/mq)", 0, -1},
    {0, "fraVento", "lblParamCalc", 2, "Pressione =", 0, -1},
    {0, "fraVento", "lblParamCalc", 3, "Depressione =", 0, -1},
    {0, "", "fraEsistenti", -1, "Per Edifici Esistenti", 0, -1},
    {0, "fraEsistenti", "chkTrascDM87", -1, "Trascurabilità delle Verifiche Statiche secondo il D.M. 20.11.1987 : Verifiche a Compressione [ per Carichi Verticali ]; Verifiche a PressoFlessione e a Taglio [ per Carichi Orizzontali da Vento ]  ( verifiche obbligatorie per gli edifici nuovi )", 0, 2},
    {0, "", "fraCSic", -1, "Coefficienti di Sicurezza", 0, -1},
    {0, "fraCSic", "lblParamCalc", 63, "Per Verifica alle Tensioni medie di Compressione:", 0, -1},
    {0, "fraCSic", "lblParamCalc", 61, "tensione di riferimento = 1 / ", 0, -1},
    {0, "fraCSic", "lblParamCalc", 60, " sigma,k", 0, -1},
    {0, "fraCSic", "lblParamCalc", 59, "( sigma,k = resistenza caratteristica a compressione. Secondo il D.M. 20.11.1987 per le strutture in muratura, la tensione ammissibile è pari a (1/5) di sigma,k )", 0, -1},
    {1, "", "fraNormaSismica", -1, "Riferimento Normativo per le Verifiche Sismiche", 0, -1},
    {1, "fraNormaSismica", "optNormaSismica", 0, "D.M. 20.11.1987", 0, 3},
    {1, "fraNormaSismica", "optNormaSismica", 1, "Circ. Min. LL.PP. n°21745 del 30.7.1981", 0, -1},
    {1, "fraNormaSismica", "lblParamCalc", 4, "\"Norme tecniche per la progettazione, esecuzione e collaudo degli edifici in muratura e per il loro consolidamento\"", 0, -1},
    {1, "fraNormaSismica", "lblParamCalc", 5, "\"Istruzioni relative alla normativa tecnica per la riparazione ed il rafforzamento degli edifici in muratura danneggiati dal sisma\"", 0, -1},
    {1, "", "fraAzioniSismiche", -1, "Azioni Sismiche", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 6, "Grado di Sismicità S =", 4, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 7, "Coefficiente di Intensità Sismica di riferimento:", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 8, "", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 9, "Coefficiente di Sicurezza nei confronti dell'Adeguamento Sismico C,Sic (Livello di protezione sismica l.p.s.) =", 5, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 10, "[ = 1.00 per Adeguamento; < 1 (p.es. 0.65) per Ricostruzione o Miglioramento ] ", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 13, "", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 14, "Coefficiente di Risposta R = ", 6, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 15, "Coefficiente di Fondazione (eps, Fa) o di amplificazione del sito (S) = ", 7, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 16, "Coefficiente di Struttura (beta),1 = ", 8, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 17, "Coefficiente di Struttura (beta),2 =", 9, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 18, "Coefficiente di Protezione I = ", 10, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 19, "Risultante delle forze sismiche: F = K * W", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 20, "Dai Coefficienti Sismici specificati, risulta:", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 21, "", 0, -1},
    {1, "fraAzioniSismiche", "lblParamCalc", 56, "Quota di riferimento per il calcolo dei coefficienti di distribuzione delle forze di piano (rispetto allo 0.00 assoluto = intradosso del piano di fondazione) =", 11, -1},
    {1, "", "fraMasse", -1, "Definizione Masse di Piano", 0, -1},
    {1, "fraMasse", "optMasse", 0, "Piani Completi (A)", 0, 4},
    {1, "fraMasse", "optMasse", 1, "Fasce Medie (B)", 0, 5},
    {1, "fraMasse", "optMasse", 2, "Fasce Medie (C)", 0, 6},
    {1, "fraMasse", "chkTrascFond", -1, "Trascurabilità masse agenti sul piano di fondazione  [ per schemi (A) e (C) ]", 0, 7},
    {1, "", "fraTaglioVarie", -1, "Per Verifiche a Taglio", 0, -1},
    {1, "fraTaglioVarie", "fraTensNorm", -1, "Sezione di calcolo", 0, -1},
    {1, "fraTensNorm", "lblParamCalc", 54, "( Per tutte le Verifiche a Taglio, Statiche e Sismiche)", 0, -1},
    {1, "fraTensNorm", "optTensNorm", 0, "In sommità della parete", 0, 8},
    {1, "fraTensNorm", "optTensNorm", 1, "A metà altezza (consigliato)", 0, 9},
    {1, "fraTensNorm", "optTensNorm", 2, "Alla base della parete", 0, 10},
    {1, "fraTaglioVarie", "fraCirc21745", -1, "Per Verifiche Sismiche secondo Circ.n°21745 del 30.7.1981", 0, -1},
    {1, "fraCirc21745", "chkMolt09", -1, "Moltiplicatore 0.9 per Taglio Ultimo (p.3.1. Append. alla Circ.)", 0, 11},
    {1, "fraCirc21745", "chkSLU", -1, "Por / PorFlex : Stato Limite Ultimo al Collasso prima parete", 0, 12},
    {1, "fraTaglioVarie", "fraDirezSism", -1, "Direzioni di Analisi Sismica", 0, -1},
    {1, "fraDirezSism", "lblParamCalc", 22, "Angolo con asse X ( 0°<=a<90° )", 0, -1},
    {1, "fraDirezSism", "lblParamCalc", 23, "(verifica per  a°  e per  a°+90° ): a°=", 0, -1},
    {1, "fraDirezSism", "lblParamCalc", 24, "", 0, -1},
    {1, "fraDirezSism", "lblParamCalc", 25, "Passo angolare per Dominio di Resistenza (1°<=passo<=45°):", 0, -1},
    {1, "fraDirezSism", "lblParamCalc", 26, "per: Circ.'81 rigidi (Por) e deform.; D.M.'87 rigidi e deform.=", 0, -1},
    {1, "fraDirezSism", "lblParamCalc", 27, "per: Circ.'81 rigidi (PorFlex)=", 0, -1},
    {2, "", "fraUnitaMisura", -1, "Sistema di Unità di misura", 0, -1},
    {2, "fraUnitaMisura", "optUnitaMisura", 1, "Sistema Internazionale (N, m)", 0, -1},
    {2, "fraUnitaMisura", "optUnitaMisura", 2, "Sistema Tecnico (kgf, m)", 0, -1},
    {2, "", "fraStato", -1, "Stato dell'edificio esistente", 0, -1},
    {2, "fraStato", "optStato", 0, "Stato di fatto (Attuale, o Iniziale) (edifici esistenti),", 0, 13},
    {2, "fraStato", "lblParamCalc", 53, "oppure: unico Stato analizzato (ad es.: edifici nuovi)", 0, -1},
    {2, "fraStato", "optStato", 1, "Stato modificato (di Progetto, o Finale) (ed.esistenti).", 0, -1},
    {2, "fraStato", "lblParamCalc", 28, "Nome del file dell'edificio allo Stato Iniziale", 0, -1},
    {2, "fraStato", "lblParamCalc", 29, "(con il quale si confrontano i risultati del calcolo) :", 0, -1},
    {2, "", "fraAzOrizz", -1, "Per Azioni Orizzontali", 0, -1},
    {2, "fraAzOrizz", "chkRigidezza", -1, "Contributo Rigidezza Trasversale", 0, 14},
    {2, "fraAzOrizz", "chkCaAcciaio", -1, "Contributo Elementi in C.a.-Acciaio", 0, 15},
    {2, "fraAzOrizz", "chkAssembla", -1, "Assemblaggio pareti con uguali Sigla, Allineamento", 0, 16},
    {2, "fraAzOrizz", "chkMensoleAccopp", -1, "Mensole Accoppiate (Statica:Vento D.M.20.11.1987; Sismica: Muratura Armata, Pannelli Portanti)", 0, 17},
    {2, "", "fraTaglio", -1, "Per Verif.a Taglio: D.M.20.11.1987; Mur.Armata", 0, -1},
    {2, "fraTaglio", "lblParamCalc", 31, "Prescindere dalla Parzializzazione:", 0, -1},
    {2, "fraTaglio", "optTaglio", 0, "In nessun caso", 0, 18},
    {2, "fraTaglio", "optTaglio", 1, "Sulle pareti scariche (N=0 in sommità)", 0, 19},
    {2, "fraTaglio", "optTaglio", 2, "Su tutte le pareti", 0, 20},
    {2, "", "fraAzOrtog", -1, "Per Azioni Ortogonali", 0, -1},
    {2, "fraAzOrtog", "lblParamCalc", 40, "Verifiche a Compressione secondo D.M. 20.11.1987 e Verifiche Sismiche a PressoFlessione per Azioni Ortogonali : Per le pareti vincolate ai piani, verificate sull'altezza di interpiano :", 0, -1},
    {2, "fraAzOrtog", "chkAzOrtog", -1, "Eseguire le verifiche solo nelle sezioni di Mezzeria (non in Sommità e alla Base)", 0, 21},
    {2, "fraAzOrtog", "lblParamCalc", 41, "[ per la Mezzeria, si usa sempre il denominatore specificato per ogni singola parete nei Dati Pareti ]", 0, -1},
    {2, "fraAzOrtog", "chkPiastraOrtog", -1, "Schematizzazione a Piastra (vincolamento sup.e inf., e appoggi laterali ai muri di irrigidimento trasversali)", 0, 29},
    {2, "fraAzOrtog", "fraOrtogSism", -1, "Verifiche Sismiche a Pressoflessione su:", 0, -1},
    {2, "fraOrtogSism", "chkOrtogSism", 0, "Pareti non appartenenti a Setti (h = interpiano)", 0, 22},
    {2, "fraOrtogSism", "chkOrtogSism", 1, "Pareti appartenenti a Setti (h = interpiano)", 0, 23},
    {2, "fraOrtogSism", "chkOrtogSism", 2, "Setti (verifica a 'trave continua' con appoggi in corrispondenza dei piani con vincoli efficaci)", 0, 24},
    {2, "", "fraPressCompl", -1, "Per Azioni Complanari", 0, -1},
    {2, "fraPressCompl", "lblParamCalc", 51, "Per Verifiche Sismiche a PressoFlessione per Azioni Complanari, secondo Circ.n°21745 del 30.7.1981, considerare la muratura:", 0, -1},
    {2, "fraPressCompl", "optPressCompl", 0, "Interamente Reagente a Trazione e a Compressione", 0, 27},
    {2, "fraPressCompl", "optPressCompl", 1, "Parzializzata, con zona Reagente a Trazione fino al limite di resistenza a trazione", 0, -1},
    {2, "fraPressCompl", "lblParamCalc", 52, "Per le Verifiche Statiche e Sismiche, è possibile limitare l'analisi del comportamento a PressoFlessione al caso di pareti snelle [ secondo Tassios, quando: ( h / b ) > 2 ] :", 0, -1},
    {2, "fraPressCompl", "chkSoloSnelle", -1, "Sottoporre a Verifica solo le pareti snelle, aventi rapporto  ( h / b )  superiore a: ", 0, 28},
    {3, "", "fraSfalsati", -1, "Taglianti Sismici per Fondazioni su Piani Sfalsati", 0, -1},
    {3, "fraSfalsati", "lblParamCalc", 55, "Il Tagliante di piano viene calcolato con riferimento:", 0, -1},
    {3, "fraSfalsati", "optSfalsati", 0, "Alle Forze dei piani sovrastanti, corrispondenti - piano per piano - alle masse non fondate", 0, 31},
    {3, "fraSfalsati", "optSfalsati", 1, "Al Tagliante del piano sovrastante, corrispondente alla massa non fondata del piano sovrastante", 0, -1},
    {3, "", "fraRibaltamento", -1, "Per Verifiche a Ribaltamento", 0, -1},
    {3, "fraRibaltamento", "lblParamCalc", 50, "Le azioni dei tiranti in sommità alle pareti verranno sempre computate nel calcolo. Per quanto riguarda le forze orizzontali concentrate di tipo sismico dovute al carico del solaio, esse potranno essere considerate nulle nel caso di vincoli efficaci:", 0, -1},
    {3, "fraRibaltamento", "chkRibaltamento", -1, "Annullare la forza sismica concentrata in sommità alla parete (prodotta dal carico di solaio) nel caso di presenza di vincolamento efficace", 0, 25},
    {3, "", "fraSempl", -1, "Applicabilità del Metodo VeT", 0, -1},
    {3, "fraSempl", "lblParamCalc", 46, "( par.4.3., pp.28-31: 'Criteri di Calcolo - Prov. PG - S.S.N.' )", 0, -1},
    {3, "fraSempl", "lblParamCalc", 42, "Per la valutazione delle condizioni di applicabilità della Verifica Sismica Semplificata (= Metodo VeT), con riferimento al Piano 1:", 0, -1},
    {3, "fraSempl", "lblParamCalc", 43, "Rettangolo circoscritto alla pianta dell'edificio:", 0, -1},
    {3, "fraSempl", "lblParamCalc", 44, "Dimensioni:  X (m) =", 0, -1},
    {3, "fraSempl", "lblParamCalc", 45, "Y (m) = ", 0, -1},
    {3, "fraSempl", "lblParamCalc", 47, "Scostamento dalla forma rettangolare lungo le direzioni: Y ( b1) , e:  X ( b2 ):", 0, -1},
    {3, "fraSempl", "lblParamCalc", 48, "b1 (m) =", 0, -1},
    {3, "fraSempl", "lblParamCalc", 49, "b2 (m) =", 0, -1},
    {3, "fraSempl", "cmdImposta", -1, "Impostazione automatica di X ,Y (= dimensioni Piano 1)", 0, -1},
    {3, "", "fraConv", -1, "Soglia di Vulnerabilità: C convenzionale", 0, -1},
    {3, "fraConv", "lblParamCalc", 0, "Valore C di riferimento per il Coefficiente di Resistenza Convenzionale (Vulnerabilità) [si assume: C=0.14 per zona sismica classificata con S=9, C=0.08 per zone non classificate] =", 0, -1},
    {3, "fraConv", "optCconv", 0, "Calcolo con: q = [(A,x + A,y) * h * p,m] / A + p,s", 0, 32},
    {3, "fraConv", "optCconv", 1, "Calcolo con: q 'mediato', corrispondente alla formulazione esatta del metodo (per tenere conto della reale distribuzione delle masse lungo l'altezza dell'edificio)", 0, -1},
    {3, "fraConv", "chkConv", -1, "Trascurare il contributo delle pareti snelle, aventi cioè un rapporto ( H / L ) > 3  [ riferimento Normativo: D.M. 16.1.1996, par. C.5.2., punto l): calcolo percentuale di muratura sismicamente resistente]", 0, 37},
    {3, "", "fraTerreno", -1, "Terreno e Fondazioni", 0, -1},
    {3, "fraTerreno", "fraGeotecniche", -1, "Caratteristiche geotecniche", 0, -1},
    {3, "fraGeotecniche", "lblParamCalc", 32, "Capacità portante q,lim (kg/cmq) =", 22, -1},
    {3, "fraGeotecniche", "lblParamCalc", 33, "Angolo di attrito interno (°) = ", 23, -1},
    {3, "fraGeotecniche", "lblParamCalc", 34, "Coesione (kg/cmq) = ", 24, -1},
    {3, "fraGeotecniche", "lblParamCalc", 35, "Peso Specifico (t/mc) =", 25, -1},
    {3, "fraTerreno", "fraGeometriche", -1, "Caratteristiche geometriche", 0, -1},
    {3, "fraGeometriche", "lblParamCalc", 36, "Quota piano di campagna (estradosso del terreno) rispetto allo 0.00 di riferimento dell'edificio (intradosso delle fondazioni) (m) = ", 26, -1},
    {3, "fraTerreno", "chkCmaxFond", -1, "Considerare anche le Verifiche Sismiche in Fondazione per il calcolo del C,max (= Coefficiente Sismico massimo) sostenibile dall'edificio", 0, 39},
    {4, "", "fraTipoArmatura", -1, "Muratura armata - Pannelli portanti in c.a.", 0, -1},
    {4, "fraTipoArmatura", "lblParamCalc", 73, "Acciaio di tipo FeB 44 k controllato in stabilimento", 0, -1},
    {4, "fraTipoArmatura", "lblParamCalc", 37, "Armatura ad ognuno dei due bordi (se non diversamente specificata nei Dati Pareti) = ", 0, -1},
    {4, "fraTipoArmatura", "lblParamCalc", 38, " d.", 0, -1},
    {4, "fraTipoArmatura", "lblParamCalc", 39, "Copriferro (cm) =", 0, -1},
    {4, "fraTipoArmatura", "chkArmDiffusa", -1, "Muratura Armata: Armatura diffusa aggiuntiva", 0, 26},
    {4, "", "fraStruttureMiste", -1, "Strutture miste: Piani in c.a./acciaio", 0, -1},
    {4, "fraStruttureMiste", "lblParamCalc", 58, "Piani interamente in c.a./acciaio inseriti in Edifici in Muratura Ordinaria:", 0, -1},
    {4, "fraStruttureMiste", "optBetaMiste", 0, "Applicare alla Forza Sismica del piano in c.a./acciaio gli stessi coefficienti di struttura [(beta),1 e (beta),2] dei piani in Muratura", 0, 38},
    {4, "fraStruttureMiste", "optBetaMiste", 1, "Applicare alla Forza Sismica del piano in c.a./acciaio il coefficiente di struttura (beta) = 1 (o 1.2 nel caso di presenza di irrigidimenti, o 1.4 nel caso di piano in Pannelli Portanti)", 0, -1},
    {4, "", "fraLaminatiFRP", -1, "Rinforzi con laminati in FRP", 0, -1},
    {4, "fraLaminatiFRP", "fraParametriFibre", -1, "Fibre: Caratteristiche fisiche e meccaniche", 0, -1},
    {4, "fraParametriFibre", "lblParamCalc", 62, "Tipo di laminato:", 22, -1},
    {4, "fraParametriFibre", "lblParamCalc", 66, "Densità (kgm/mc) =", 22, -1},
    {4, "fraParametriFibre", "lblParamCalc", 64, "Spessore (mm) =", 22, -1},
    {4, "fraParametriFibre", "lblParamCalc", 69, "", 0, -1},
    {4, "fraParametriFibre", "lblParamCalc", 65, "Modulo di elasticità a trazione E (GPa) = ", 22, -1},
    {4, "fraParametriFibre", "lblParamCalc", 68, "", 0, -1},
    {4, "fraParametriFibre", "lblParamCalc", 70, "Resistenza caratteristica a trazione f,tk (MPa)=", 22, -1},
    {4, "fraParametriFibre", "lblParamCalc", 71, "", 0, -1},
    {4, "fraParametriFibre", "lblParamCalc", 72, "Deformazione ultima (eps),u (%) =", 22, -1},
    {4, "fraLaminatiFRP", "fraTeoriaFibre", -1, "Valutazione della Resistenza a Taglio", 0, -1},
    {4, "fraTeoriaFibre", "lblParamCalc", 67, "Riferimento teorico per la valutazione della Resistenza a Taglio (taglio ultimo complanare, agente cioè nel piano della parete) :", 26, -1},
    {4, "fraTeoriaFibre", "optTaglioFRP", 1, "1. EuroCodice 6", 0, 40},
    {4, "fraTeoriaFibre", "optTaglioFRP", 2, "2. Tomazevic", 0, 41},
    {4, "fraTeoriaFibre", "optTaglioFRP", 3, "3. Triantafillou", 0, 42},
    {4, "fraTeoriaFibre", "optTaglioFRP", 4, "4. Valore medio", 0, 43},
    {4, "fraTeoriaFibre", "lblParamCalc", 74, "Indipendemente dal metodo qui selezionato, per ogni parete rinforzata (con barre in acciaio o laminati in FRP), la Resistenza a Taglio può direttamente essere specificata come Incremento Percentuale rispetto al valore corrispondente alla sola parete in muratura non rinforzata  (vd. input nella finestra: Rinforzi Pareti).", 0, -1},
    {5, "", "fraNord", -1, "Orientamento Nord dell'edificio", 0, -1},
    {5, "fraNord", "lblParamCalc", 30, "Angolo n° rispetto all'asse +X    ( 0°<= n° < 360°, antiorario ) =", 0, -1},
    {5, "", "fraIteraPor", -1, "Criterio di iterazione per il Metodo Por", 0, -1},
    {5, "fraIteraPor", "lblParamCalc", 57, "Formula utilizzata per gli incrementi successivi dello spostamento del Centro delle Rigidezze:", 0, -1},
    {5, "fraIteraPor", "optIteraPor", 0, "d,R(i+1) = d,R(i) + ( 5/100 ) mm [ consigliato, e utilizzato per default nel Metodo PorFlex ]", 0, 33},
    {5, "fraIteraPor", "optIteraPor", 1, "d,R(i+1) = d,R(i) + ( 5/1000 ) mm", 0, 34},
    {5, "fraIteraPor", "optIteraPor", 2, "d,R(i+1) = 1.05 * d,R(i)  [+ 5%]", 0, 35},
    {5, "fraIteraPor", "optIteraPor", 3, "d,R(i+1) = 1.005 * d,R(i) [+ 5 per mille]", 0, 36},
  };
  // Returned by reference, so calling this for each lookup copies nothing; a caller that stores
  // the result by value would duplicate the whole table.
  return controlli;
}

namespace {

// Finds a row by name and index together, because the name alone is ambiguous for control arrays:
// "optMasse" has three rows, with indexes 0, 1 and 2. A control outside an array must be asked for
// with -1, so ("chkConv", 0) finds nothing while ("chkConv", -1) does. The comparison is exact,
// including upper and lower case.
const ControlloParametri* Cerca(std::string_view nome, int elemento) {
  // A plain scan in table order, where the first match wins. Name and index pairs are unique in
  // the table; a duplicate row added later would never be reached from here, though code walking
  // the table would still see it.
  for (const ControlloParametri& c : ControlliParametri())
    if (c.Nome == nome && c.Elemento == elemento) return &c;
  // Null means that the pair is not in the table. The two callers treat it differently:
  // DidascaliaParametri throws, ParametroEtichetta answers 0.
  return nullptr;
}

// The numbered labels of all six tabs share this one array name, so a label is identified by its
// number alone. The text must stay equal to the name in the table rows: a mismatch would make
// every stored label caption throw and every linked parameter come back as 0.
constexpr std::string_view kEtichette = "lblParamCalc";

}  // namespace

// Returns the stored caption exactly as the table has it, with its leading and trailing spaces and
// any "&" still in it. For the computed labels 8, 13, 21, 68, 69 and 71 this gives an empty
// string, so their visible text has to be requested through EtichettaParametriValori or
// EtichettaParametri.
std::string DidascaliaParametri(std::string_view nome, int elemento) {
  const ControlloParametri* c = Cerca(nome, elemento);
  // An unknown control is an error and not an empty caption, because an empty caption is a
  // legitimate table value. The message names the control as an array element, for example
  // "lblParamCalc(11)"; a control looked up without an index shows "(-1)". The view is turned into
  // a std::string first so that the pieces can be joined with +.
  if (!c) throw ErroreRunTime(ErrIndice, std::string(nome) + "(" + std::to_string(elemento) + ")");
  // Makes a copy owned by the caller, who can alter it without touching the shared table.
  return std::string(c->Didascalia);
}

// Text of label k for the values now stored in the project. It shares the composing code with
// EtichettaParametriValori, so a label reads the same whether its numbers come from the session or
// from a caller's own set.
std::string EtichettaParametri(const ProgettoSessione& s, int k) {
  // The three coefficients are adjacent arguments of the same kind, so swapping them would still
  // compile and would put wrong numbers in labels 8, 13 and 21. The final false selects the
  // shorter wording of label 21.
  return EtichettaParametriValori(k, s.ParametriCalcolo, s.CoefficienteCRif, s.CoefficienteCCalc, s.CoefficienteK,
                                  false);
}

// Composes label k from the values passed in and reads no session, so a caller can show the labels
// for numbers not stored in a project. cRif, cCalc and k21 must already be calculated: the
// formulas in labels 8, 13 and 21 are only text, and nothing here checks that the figure agrees
// with them. The parameter vector is read just for labels 68, 69 and 71.
std::string EtichettaParametriValori(int k, const Vettore<float>& parametri, float cRif, float cCalc, float k21,
                                     bool modificata) {
  const auto p = [&parametri](int i) { return parametri(i); };
  // The six numbered cases are labels whose table caption is empty. A new computed label needs a
  // case here as well as its row, otherwise it shows blank: label 24 has an empty caption and no
  // case, so it comes back as an empty string.
  switch (k) {
    // Two decimals are enough for the printed formula with a whole S: S = 9 gives (9 - 2) / 100 =
    // 0.07. S itself is not read here, so cRif has to be recalculated by the caller when S
    // changes.
    case 8: return "C,rif = ( S - 2 ) / 100 = " + Format(cRif, "0.00");
    // One more decimal than C,rif, since the safety factor can bring in a third digit: with C,rif
    // = 0.10 and C,Sic = 0.65 the result is 0.065, which two decimals could not show.
    case 13: return "Risulta: C,calc = C,Sic * C,rif = C,V = " + Format(cCalc, "0.000");
    case 21:
      // The flag changes only the wording of the first factor, "C,calc" or "C"; the number printed
      // after it is k21 in both cases. The other labels ignore the flag.
      return (modificata ? "K = C,calc*R*(eps)*(beta),1*(beta),2* i = " : "K = C*R*(eps)*(beta),1*(beta),2* i = ") +
             Format(k21, "0.000");
    // The window's arithmetic is in Singles.
    case 69:
      // Density is per cubic metre and thickness in millimetres, so dividing by 1000 turns the
      // product into mass per square metre. For example 1800 kgm/mc at 0.2 mm gives 360, then 0.36
      // kgm/mq. Working in double precision instead could change the last digit shown for some
      // inputs.
      return "Densità Superficiale D,s = " +
             FormattaNumero(QuozienteSingoli(ProdottoSingoli(p(kParametroDensitaFrp), p(kParametroSpessoreFrp)), 1000),
                            5, 3, 1, " ") +
             " kgm / mq";
    case 68:
      // One stored value in GPa is shown in three units. Both conversions start from the GPa
      // figure, so neither builds on an already formatted number: 230 GPa gives 230000 MPa and
      // 2300000 kgf/cmq. The second factor takes 1 MPa as 10 kgf/cmq.
      return "E = " + Testo(p(kParametroModuloFrp)) +
             " GPa = " + FormattaNumero(ProdottoSingoli(p(kParametroModuloFrp), 1000), 7, 0, 1, " ") +
             " MPa = " + FormattaNumero(ProdottoSingoli(p(kParametroModuloFrp), 10000), 9, 0, 1, " ") + " kgf / cmq";
    case 71:
      // Strength is stored in MPa, unlike the modulus, so the first figure is shown unconverted
      // and just one multiplication is needed: 3000 MPa gives 30000 kgf/cmq. The factor of 10 is
      // the same rounded equivalence used in label 68; the two must change together, or the labels
      // would disagree on the unit.
      return "f,tk = " + FormattaNumero(p(kParametroResistenzaFrp), 6, 0, 1, " ") +
             " MPa = " + FormattaNumero(ProdottoSingoli(p(kParametroResistenzaFrp), 10), 7, 0, 1, " ") + " kgf / cmq";
    // The remaining labels have fixed text taken from the table. A number without a row, such as
    // 11 or 12, ends in the exception thrown by DidascaliaParametri, so callers looping over label
    // numbers have to skip the gaps.
    default: return DidascaliaParametri(kEtichette, k);
  }
}

// Tells which calculation parameter label k describes, or 0 when it is not linked to one. Because
// 0 means "none" both here and in the table, it cannot be used as the number of a linked
// parameter.
int ParametroEtichetta(int k) {
  // The table's number alone is not enough to decide. Labels 62, 64, 65, 66, 70 and 72 carry 22,
  // the same as label 32, and label 67 carries 26, the same as label 36; without this list they
  // would be reported as linked to those soil parameters. A newly linked label therefore has to be
  // added here as well as in its row.
  if (k == 6 || k == 9 || (k >= 14 && k <= 18) || (k >= 32 && k <= 36) || k == 56) {
    // The result comes from the row and not from arithmetic on k, because the numbering is not
    // uniform: 6 gives 4, 9 gives 5, 14 to 18 give 6 to 10, 56 gives 11, and 32 to 36 give 22 to
    // 26.
    const ControlloParametri* c = Cerca(kEtichette, k);
    // Every label number admitted above has a row today, so the 0 applies only if a row is
    // removed; the label then counts as unlinked and no exception is thrown.
    return c ? c->Tag : 0;
  }
  // Reached for the other label numbers, including ones that do not exist: this query never throws
  // for an unknown k, unlike the caption lookups.
  return 0;
}

// Builds a numbered list entry with a leading space, so i = 3 starts with " 3) ". The number is
// printed as passed, with no offset added, so the caller decides whether counting starts at 0 or
// 1. An empty name still leaves the number and bracket in place.
std::string VoceProdottoFRP(int i, std::string_view nome) { return " " + std::to_string(i) + ") " + std::string(Rifila(nome)); }

}  // namespace rasolt
