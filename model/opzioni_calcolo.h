#pragma once
// The calculation options (OpzioniCalcolo, 0..43) and parameters (ParametriCalcolo, 1..35) by
// name, each named after its caption in the parameter window and holding the number it has in
// Pc.txt and in the project file. Code reads an option as s.OpzioniCalcolo(kOpzioneNormaDM87); only
// the readers and writers of those files walk the numbers.

namespace rasolt {

enum OpzioneCalcolo : int {
  // Schema statico per Analisi Fondazioni / Carichi G,Q e Forze F / Per Edifici Esistenti
  kOpzioneCarichiLocali = 0,            // "Carichi Locali (fondazioni non collaboranti tra loro)"
  kOpzioneCarichiPianoAggiuntivi = 1,   // "Aggiuntivi" (else "Sostitutivi")
  kOpzioneTrascurabilitaDM87 = 2,       // "Trascurabilità delle Verifiche Statiche secondo il D.M. 20.11.1987"
  // Riferimento Normativo per le Verifiche Sismiche
  kOpzioneNormaDM87 = 3,                // "D.M. 20.11.1987" (else "Circ. Min. LL.PP. n°21745")
  // Definizione Masse di Piano (one of 4, 5, 6)
  kOpzioneMassePianiCompleti = 4,       // "Piani Completi (A)"
  kOpzioneMasseFasceMedieB = 5,         // "Fasce Medie (B)"
  kOpzioneMasseFasceMedieC = 6,         // "Fasce Medie (C)"
  kOpzioneTrascuraMasseFondazione = 7,  // "Trascurabilità masse agenti sul piano di fondazione"
  // Sezione di calcolo per Verifiche a Taglio (one of 8, 9, 10)
  kOpzioneSezioneSommita = 8,           // "In sommità della parete"
  kOpzioneSezioneMezzeria = 9,          // "A metà altezza (consigliato)"
  kOpzioneSezioneBase = 10,             // "Alla base della parete"
  kOpzioneMoltiplicatore09 = 11,        // "Moltiplicatore 0.9 per Taglio Ultimo"
  kOpzioneCollassoPrimaParete = 12,     // "Por / PorFlex : Stato Limite Ultimo al Collasso prima parete"
  kOpzioneStatoAttuale = 13,            // "Stato di fatto (Attuale, o Iniziale)" (else "Stato modificato")
  // Per Azioni Orizzontali
  kOpzioneRigidezzaTrasversale = 14,    // "Contributo Rigidezza Trasversale"
  kOpzioneElementiCaAcciaio = 15,       // "Contributo Elementi in C.a.-Acciaio"
  kOpzioneAssemblaggioPareti = 16,      // "Assemblaggio pareti con uguali Sigla, Allineamento"
  kOpzioneMensoleAccoppiate = 17,       // "Mensole Accoppiate"
  // Prescindere dalla Parzializzazione (one of 18, 19, 20)
  kOpzioneParzializzataSempre = 18,     // "In nessun caso"
  kOpzioneNonParzializzataScariche = 19,  // "Sulle pareti scariche (N=0 in sommità)"
  kOpzioneNonParzializzataTutte = 20,   // "Su tutte le pareti"
  // Per Azioni Ortogonali
  kOpzioneOrtogonaliSoloMezzeria = 21,  // "Eseguire le verifiche solo nelle sezioni di Mezzeria"
  kOpzioneOrtogonaliFuoriSetti = 22,    // "Pareti non appartenenti a Setti (h = interpiano)"
  kOpzioneOrtogonaliInSetti = 23,       // "Pareti appartenenti a Setti (h = interpiano)"
  kOpzioneOrtogonaliSetti = 24,         // "Setti (verifica a 'trave continua' ...)"
  kOpzioneAnnullaForzaSolaio = 25,      // "Annullare la forza sismica concentrata in sommità alla parete"
  kOpzioneArmaturaDiffusa = 26,         // "Muratura Armata: Armatura diffusa aggiuntiva"
  kOpzioneInteramenteReagente = 27,     // "Interamente Reagente a Trazione e a Compressione" (else "Parzializzata")
  kOpzioneSoloSnelle = 28,              // "Sottoporre a Verifica solo le pareti snelle"
  kOpzionePiastra = 29,                 // "Schematizzazione a Piastra"
  kOpzioneTensioniUniformi = 30,        // "Tensioni uniformi sotto fondazioni con uguale Sigla"
  kOpzioneForzePianiSovrastanti = 31,   // "Alle Forze dei piani sovrastanti" (else "Al Tagliante del piano sovrastante")
  kOpzioneCConvQSemplice = 32,          // "Calcolo con: q = [(A,x + A,y) * h * p,m] / A + p,s" (else q 'mediato')
  // Criterio di iterazione per il Metodo Por (one of 33..36)
  kOpzioneIterazione5Centesimi = 33,    // "d,R(i+1) = d,R(i) + ( 5/100 ) mm"
  kOpzioneIterazione5Millesimi = 34,    // "d,R(i+1) = d,R(i) + ( 5/1000 ) mm"
  kOpzioneIterazione5Percento = 35,     // "d,R(i+1) = 1.05 * d,R(i)"
  kOpzioneIterazione5PerMille = 36,     // "d,R(i+1) = 1.005 * d,R(i)"
  kOpzioneTrascuraSnelle = 37,          // "Trascurare il contributo delle pareti snelle ( H / L ) > 3"
  kOpzioneBetaMisteComeMuratura = 38,   // "Applicare ... gli stessi coefficienti di struttura ... dei piani in Muratura"
  kOpzioneFondazioniCMax = 39,          // "Considerare anche le Verifiche Sismiche in Fondazione per il calcolo del C,max"
  // Valutazione della Resistenza a Taglio dei laminati FRP (one of 40..43)
  kOpzioneFrpEuroCodice6 = 40,          // "1. EuroCodice 6"
  kOpzioneFrpTomazevic = 41,            // "2. Tomazevic"
  kOpzioneFrpTriantafillou = 42,        // "3. Triantafillou"
  kOpzioneFrpValoreMedio = 43,          // "4. Valore medio"
};

enum ParametroCalcolo : int {
  kParametroDivisoreTensione = 1,     // "tensione di riferimento = 1 / n sigma,k"
  kParametroPressioneVento = 2,       // "Pressione =" (kg/mq)
  kParametroDepressioneVento = 3,     // "Depressione =" (kg/mq)
  kParametroGradoSismicita = 4,       // "Grado di Sismicità S ="
  kParametroCSic = 5,                 // "C,Sic (Livello di protezione sismica l.p.s.) ="
  kParametroRisposta = 6,             // "Coefficiente di Risposta R ="
  kParametroFondazione = 7,           // "Coefficiente di Fondazione (eps, Fa) o di amplificazione del sito (S) ="
  kParametroBeta1 = 8,                // "Coefficiente di Struttura (beta),1 ="
  kParametroBeta2 = 9,                // "Coefficiente di Struttura (beta),2 ="
  kParametroProtezione = 10,          // "Coefficiente di Protezione I ="
  kParametroQuotaRiferimento = 11,    // "Quota di riferimento per il calcolo dei coefficienti di distribuzione" (m)
  kParametroAngolo = 12,              // "Angolo con asse X ( 0°<=a<90° )"
  kParametroPassoDominio = 13,        // "Passo angolare per Dominio di Resistenza": Circ.'81 (Por), D.M.'87
  kParametroPassoPorFlex = 14,        // the same step for Circ.'81 rigidi (PorFlex)
  kParametroNord = 15,                // "Orientamento Nord dell'edificio": angle n° from +X
  kParametroSnellezza = 16,           // "Sottoporre a Verifica solo le pareti snelle ... superiore a:"
  kParametroDimensioneX = 17,         // "Dimensioni: X (m) ="
  kParametroDimensioneY = 18,         // "Y (m) ="
  kParametroScostamentoB1 = 19,       // "b1 (m) ="
  kParametroScostamentoB2 = 20,       // "b2 (m) ="
  kParametroCConvenzionale = 21,      // "Valore C di riferimento per il Coefficiente di Resistenza Convenzionale"
  kParametroCapacitaPortante = 22,    // "Capacità portante q,lim (kg/cmq) ="
  kParametroAngoloAttrito = 23,       // "Angolo di attrito interno (°) ="
  kParametroCoesione = 24,            // "Coesione (kg/cmq) ="
  kParametroPesoTerreno = 25,         // "Peso Specifico (t/mc) ="
  kParametroQuotaCampagna = 26,       // "Quota piano di campagna" (m)
  kParametroBarre = 27,               // "Armatura ad ognuno dei due bordi": number of bars
  kParametroDiametroBarre = 28,       // its diameter " d." (mm)
  kParametroCopriferro = 29,          // "Copriferro (cm) ="
  kParametroTipoLaminato = 30,        // "Tipo di laminato:": row of the FRP catalogue
  kParametroDensitaFrp = 31,          // "Densità (kgm/mc) ="
  kParametroSpessoreFrp = 32,         // "Spessore (mm) ="
  kParametroModuloFrp = 33,           // "Modulo di elasticità a trazione E (GPa) ="
  kParametroResistenzaFrp = 34,       // "Resistenza caratteristica a trazione f,tk (MPa)="
  kParametroDeformazioneFrp = 35,     // "Deformazione ultima (eps),u (%) ="
};

}  // namespace rasolt
