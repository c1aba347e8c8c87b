// Plain explanations, written for anyone: second person, short sentences.
#include "platform/draftbench/local/ExplanationDrafts.h"

#include <algorithm>
#include <utility>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/draftbench/local/EnglishForms.h"
#include "platform/draftbench/local/PromptStructure.h"
#include "platform/draftbench/local/TaskOutline.h"
#include "platform/draftbench/local/TextScan.h"

namespace penloom::platform::draftbench::local {
namespace {

// A topic this model can explain on its own. An entry fits when every group in `groups` has at
// least one of its words among the subject's words, matched exactly in lower case, so {{"heat"},
// {"pump", "pumps"}} needs "heat" and also "pump" or "pumps". kKnown is scanned in order, and the
// first entry that passes all of writtenExplanation's checks is the one written.
struct Known {
    // Each group needs one of its words in the subject.
    std::initializer_list<std::initializer_list<std::string_view>> groups;
    // "{example}" is the other placeholder. writtenExplanation fills both names on every entry's
    // text, so the compound interest entry gets its worked example and the scam texts get their
    // channel.
    std::string_view text;  // "{scam}" is the kind of message a scam comes as
    // When the subject opens with "why ", writtenExplanation passes over every entry whose flag is
    // false. A "why" question about inflation, for example, finds no text here instead of a
    // definition that answers a different question.
    bool answersWhy = false;  // the text says why ("why the sky is blue"), not only what or how
};

// Two entries share this text: one for "phishing" and one for a scam word together with a channel
// word. The "{scam}" placeholder makes the first sentence name the channel that was asked about:
// "phishing email", "scam text message" or "scam message".
constexpr std::string_view kScam =
    "A {scam} is a fake message that pretends to come from someone you trust, such as your bank, a delivery company or "
    "a well-known shop. It tries to trick you into giving away passwords, bank details or money.\n\n"
    "Signs to look out for:\n"
    "- It wants you to act at once: \"Your account will be closed today\".\n"
    "- It asks you to click a link, or to confirm your password, PIN or card details.\n"
    "- The sender's address or number looks odd, or doesn't match the company's real name.\n"
    "- It greets you as \"Dear customer\" instead of by your name, or has spelling mistakes.\n"
    "- It offers a prize, a refund or a parcel you weren't expecting.\n\n"
    "What to do if you get one:\n"
    "1. Don't click any links and don't open anything attached.\n"
    "2. Don't reply, and never send a password or bank details in a message.\n"
    "3. If you're not sure, contact the company yourself, with the phone number on its website or on your card, not the "
    "one in the message.\n"
    "4. Delete it, or mark it as spam.\n"
    "5. If you've already clicked or typed in any details, change your password straight away and call your bank.";

// Order matters because the first fit wins. The "mortgage in principle" and "mortgage offer"
// entries come before plain "mortgage", and the credit score entry that also needs a renting word
// comes before the general one, so the narrower text is tried first. A later entry is still
// reached when an earlier one is skipped for not naming the asked term or a compared side. The
// 401(k) entry has "401k" in both groups, so that single word meets both; the words "401" and "k"
// meet them one each.
const Known kKnown[] = {
    {{{"compound"}, {"interest"}},
     "Compound interest is interest that earns interest of its own.\n\n"
     "When you keep money in a savings account, the bank pays you a little extra for keeping it there: that extra is "
     "interest. With compound interest, the interest is added to your savings, so the next time the bank pays interest, "
     "it pays it on the bigger amount.\n\n"
     "{example}\n\n"
     "It works the same way when you borrow: the interest on a debt can grow in just the same way. That is why it pays "
     "to start saving early, and to pay debts off quickly."},
    {{{"index", "etf", "etfs"}, {"fund", "funds", "tracker", "etf", "etfs"}},
     "An index fund is a simple way to invest in a large number of companies at once.\n\n"
     "An index is a list that tracks a part of the stock market, such as the 100 largest companies in the UK or the 500 "
     "largest in the US. An index fund buys shares in every company on that list, so when you put money into the fund, you "
     "own a tiny piece of all of them.\n\n"
     "Nobody tries to pick winners, so the fees are low. And because your money is spread over hundreds of companies, one "
     "company doing badly makes little difference. The value still goes up and down with the market, so an index fund "
     "suits money you can leave alone for five years or more."},
    {{{"living"}, {"will", "wills"}},
     "A will and a living will sound alike, but they do quite different jobs.\n\n"
     "A will says what should happen after you die: who gets your money, your home and your belongings, who looks after "
     "any children under 18, and who sorts everything out, the executor. It only takes effect after death.\n\n"
     "A living will, also called an advance decision, is about medical treatment while you are still alive. It says "
     "which treatments you would refuse if one day you are too ill to decide or to say so yourself, for example being kept "
     "alive on a machine. Doctors must follow it if it is valid.\n\n"
     "Many people have both. A lasting power of attorney goes well with them: it lets someone you trust make decisions "
     "for you if you can no longer make them yourself."},
    {{{"whatsapp"}},
     "WhatsApp is a free app for your phone or tablet that lets you send messages, photos and videos, and make phone and "
     "video calls, to anyone else who has it.\n\n"
     "It works over the internet, so it costs nothing extra, even to family abroad, as long as you are on Wi-Fi or have "
     "mobile data. The people in your phone's contacts who use WhatsApp appear in the app by themselves.\n\n"
     "You might like it because you could see the grandchildren's photos the moment they are taken, chat in a family "
     "group where everyone can share news at once, and see the people you love on a video call instead of only hearing "
     "them. Someone can set it up for you in a few minutes, and you only need to learn two or three buttons to start."},
    {{{"heat"}, {"pump", "pumps"}},
     "A heat pump heats your home by taking warmth from the air outside, or from the ground, and moving it indoors. It "
     "works like a fridge in reverse, and it runs on electricity.\n\n"
     "Even on a cold day there is heat in the outside air. The pump concentrates it and heats the water for your "
     "radiators and taps. For every unit of electricity it uses, it gives out about three units of heat, so it can cost "
     "less to run than a gas boiler and produces far less carbon.\n\n"
     "It works at a lower temperature than a boiler and runs for longer, so it suits a home that keeps its heat. In an older "
     "house, such as a terrace, it can make sense, and the neighbours' walls on either side help, but usually only after "
     "the loft and walls are insulated, draughts are stopped, and some radiators are made bigger. An installer's heat-loss "
     "survey tells you whether a home is ready; it is also worth checking which grants are available."},
    {{{"isa", "isas"}},
     "An ISA, an individual savings account, is a savings or investment account on which you pay no tax on what you earn.\n\n"
     "Outside an ISA, interest on large savings and gains on investments can be taxed; money inside an ISA is not. Each "
     "tax year, which runs from 6 April to 5 April, you can put up to £20,000 into ISAs.\n\n"
     "There are a few kinds. A cash ISA works like a savings account. A stocks and shares ISA invests in funds or shares, "
     "so it can go up or down. A lifetime ISA helps people under 40 save for a first home or for retirement, with a bonus "
     "from the government."},
    {{{"pension", "pensions"}},
     "A pension is a way of saving while you work, so that you have an income when you stop working.\n\n"
     "You pay money into a pension pot, usually each month from your pay. Your employer often adds money too, and the "
     "government adds tax relief, so every £80 you put in becomes £100. The pot is invested and grows over the years.\n\n"
     "From your late fifties you can start taking money out: usually a quarter of it tax-free, and the rest as an income. "
     "On top of that, the State Pension is a regular payment from the government once you reach the State Pension age, "
     "if you have paid National Insurance for enough years. The earlier you start, the longer your savings have to grow."},
    {{{"vpn", "vpns"}},
     "A VPN, a virtual private network, is an app that sends your internet traffic through a locked tunnel to another "
     "computer before it goes out onto the internet.\n\n"
     "Anyone watching your connection, such as someone on the same public Wi-Fi in a café, sees only scrambled data going "
     "to the VPN, not which websites you visit. The websites you visit see the VPN's address instead of yours.\n\n"
     "It is useful on public Wi-Fi, and when travelling. It does not make you invisible: the websites you log in to still "
     "know who you are, and it won't stop scams or viruses. Choose a well-known paid VPN, as free ones often pay their way "
     "by selling your data."},
    {{{"cryptocurrency", "cryptocurrencies", "crypto", "bitcoin"}},
     "A cryptocurrency is digital money that exists only online and isn't issued by any government or bank. Bitcoin is "
     "the best-known one.\n\n"
     "Instead of a bank keeping the records, every payment is written into a shared public ledger, the blockchain, kept on "
     "thousands of computers around the world, which check each payment and make it very hard to fake.\n\n"
     "People buy it to pay for things, or hoping its price will rise. But the price can rise or fall by a lot in a day, it "
     "isn't protected like money in a bank, and if you lose your password or send it to a scammer, it is usually gone for "
     "good. Only put in money you could afford to lose."},
    {{{"debit"}, {"credit"}, {"card", "cards"}},
     "A debit card and a credit card look alike, but the money comes from different places.\n\n"
     "A debit card spends your own money: each payment comes straight out of your bank account. You can't usually spend "
     "more than you have, unless you have an overdraft.\n\n"
     "A credit card spends the card company's money: you borrow it, and you get a bill once a month. If you pay the whole "
     "bill on time, you pay no interest. If you pay only part, you pay interest on the rest, and it is usually high.\n\n"
     "A credit card gives extra protection for purchases between £100 and £30,000 if something goes wrong, and using one "
     "carefully can build your credit score. A debit card makes it easier not to spend more than you have."},
    {{{"smart"}, {"meter", "meters"}},
     "A smart meter is a gas or electricity meter that sends its readings to your supplier by itself, so nobody has to "
     "read it and your bills are based on what you really used, not on estimates.\n\n"
     "It usually comes with a small display for your kitchen that shows how much energy you are using right now and what "
     "it costs, in pounds and pence. Watching it, many people notice which appliances use the most and where they can "
     "save.\n\n"
     "Energy suppliers fit them free of charge. It doesn't change what you pay per unit, but some cheaper tariffs, such as "
     "cheaper night-time electricity, need one."},
    {{{"apr"}},
     "APR, the annual percentage rate, is the yearly cost of borrowing, including the interest and any compulsory fees, "
     "given as a single percentage.\n\n"
     "It lets you compare loans and credit cards fairly: the lower the APR, the cheaper the loan. A loan of £1,000 at 10% "
     "APR costs you roughly £100 over a year, before you pay any of it back.\n\n"
     "Look out for the word representative: a representative APR is the rate at least half of the people who are accepted "
     "get. Yours may be higher, depending on your credit history."},
    {{{"power"}, {"attorney"}},
     "A power of attorney is a legal document in which you choose someone you trust, your attorney, to make decisions for "
     "you.\n\n"
     "A lasting power of attorney covers the time if you can no longer decide for yourself, for example after a stroke or "
     "with dementia. There are two kinds: one for money and property, such as paying bills and selling a house, and one "
     "for health and care, such as where you live and which treatment you have. You can make one or both.\n\n"
     "You have to make it while you can still decide for yourself, and it has to be registered before it can be used. "
     "Without one, your family may have to go to court to manage your affairs, which is slow and costly."},
    {{{"broadband"}, {"wifi", "wi-fi"}},
     "Broadband is the internet connection that comes into your home, through a phone line or a cable, from a company "
     "you pay each month. It ends at your router, the box the company gives you.\n\n"
     "Wi-Fi is how the router shares that connection with your phone, laptop and TV without wires, over radio signals "
     "around your home.\n\n"
     "So broadband is the road into your house, and Wi-Fi the paths inside it. If the internet is slow everywhere, the "
     "broadband may be the problem; if it is slow only in some rooms, the Wi-Fi is, and moving the router or adding a "
     "booster can help."},
    {{{"tax"}, {"return", "returns"}},
     "A tax return is a form on which you tell the tax office how much you earned in a year, so that it can work out how "
     "much tax you owe.\n\n"
     "Most employees never fill one in, because their tax is taken from their pay automatically. You need one if you are "
     "self-employed, rent out a property, or have other income that hasn't been taxed yet.\n\n"
     "In the UK the tax year runs from 6 April to 5 April, and the return for it is due online by 31 January the next "
     "year, which is also when you pay what you owe. Keep your records, such as invoices and receipts, through the year: "
     "it makes the return much quicker."},
    {{{"stock", "stocks"}, {"market", "markets", "exchange"}},
     "The stock market is where people buy and sell shares in companies.\n\n"
     "A share is a small piece of a company. When a company wants money to grow, it can sell shares. If the company does "
     "well, its shares usually become worth more, and many companies also pay their shareholders part of their profits, "
     "called dividends.\n\n"
     "Prices move every day, depending on how much people want to buy or sell. Over many years, the market as a whole "
     "has usually grown, but it can fall sharply for a while, so it suits money you won't need for several years."},
    {{{"gluten"}},
     "Gluten is a protein found in wheat, barley and rye. It is what makes bread dough stretchy and helps it rise.\n\n"
     "It is in bread, pasta, cakes, biscuits, most breakfast cereals and many sauces and ready meals. Oats don't contain "
     "it themselves but are often mixed with wheat during processing.\n\n"
     "Most people can eat it without any problem. People with coeliac disease can't: gluten damages their gut, so they "
     "must avoid it completely. Others feel bloated or unwell after eating it and choose to cut down. Foods labelled "
     "gluten-free are safe for people who must avoid it."},
    {{{"carbon"}, {"footprint", "footprints"}},
     "A carbon footprint is the total amount of greenhouse gases, mainly carbon dioxide, released by what a person, a "
     "product or a company does over a year.\n\n"
     "Everyday things add to it: heating your home, driving, flying, the electricity you use, and the food and goods you "
     "buy, because making and moving them uses energy too.\n\n"
     "The biggest parts for most people are travel, home heating and food. Flying less, insulating the home, eating less "
     "red meat and wasting less food make the largest difference."},
    {{{"virus", "viruses"}, {"bacteria", "bacterium", "bacterial"}},
     "Bacteria and viruses can both make you ill, but they are very different things.\n\n"
     "Bacteria are tiny living cells, each one a complete living thing. They live and multiply almost everywhere: in soil, in "
     "water, on your skin and in your gut. Most are harmless or even helpful, like the ones that help you digest food; a few "
     "cause illnesses such as food poisoning, strep throat or urine infections.\n\n"
     "A virus is far smaller, and it isn't really alive on its own: it is a scrap of genetic material in a coat of protein. It "
     "can only multiply by getting inside the cells of a living thing and making them copy it. Viruses cause colds, flu, COVID-19 "
     "and chickenpox.\n\n"
     "The difference matters for treatment. Antibiotics kill bacteria but do nothing against a virus, which is why a doctor "
     "won't give you antibiotics for a cold. Many illnesses of both kinds can be prevented with vaccines."},
    {{{"leap"}, {"year", "years"}},
     "A leap year is a year with an extra day, 29 February, so that it has 366 days instead of 365.\n\n"
     "The Earth takes about 365 and a quarter days to go once round the Sun. A calendar year of 365 days is a quarter of a day "
     "short, so after four years the quarters add up to almost a whole day, and that day is added to February. Without it, the "
     "calendar would slowly drift away from the seasons.\n\n"
     "The rule: a year that divides by 4 is a leap year, such as 2024 and 2028. A year that ends a century, such as 1900 or "
     "2100, is not, unless it divides by 400, as 2000 did. That small correction is needed because the Earth's year is a "
     "little shorter than 365 and a quarter days."},
    {{{"mortgage", "mortgages"}, {"principle"}},
     "A mortgage in principle, also called an agreement or decision in principle, is a statement from a lender that it would "
     "probably lend you a certain amount, based on your income, your outgoings and a check of your credit history.\n\n"
     "It is not yet a mortgage offer. It usually takes a few minutes online, costs nothing, and lasts 60 to 90 days. Estate "
     "agents often ask for one, because it shows that you are a serious buyer and how much you can borrow.\n\n"
     "Once a seller accepts your offer on a home, you make the full application. The lender checks your documents, such as "
     "payslips and bank statements, and values the property. If all is well, it sends the formal mortgage offer: its binding "
     "promise to lend, usually valid for about six months."},
    {{{"mortgage", "mortgages"}, {"offer", "offers"}},
     "A mortgage offer is a lender's formal, written promise to lend you a set amount to buy one particular home, after it has "
     "checked both you and the property.\n\n"
     "It comes at the end of the full application. The lender looks at your payslips, bank statements and credit history, and "
     "has the home valued to make sure it is worth what you are paying. If all is well, it sends the offer. It sets out how "
     "much it will lend, the interest rate and how long that rate lasts, the monthly payment, the number of years, the fees, "
     "and any conditions.\n\n"
     "It is not the same as a mortgage in principle, which is only a quick early estimate of what a lender might lend. An "
     "offer usually lasts about six months, so the purchase has to be completed within that time. Read it carefully, and if "
     "anything in it is wrong, ask for it to be put right before you and the seller exchange contracts."},
    {{{"401k", "401"}, {"401k", "k"}},
     "A 401(k), or 401k, is a retirement savings plan that employers in the United States offer their staff, named after the "
     "section of the US tax code that created it.\n\n"
     "You choose a share of your pay to put in, and it is taken from each paycheck before you get it. Many employers add money "
     "too, called a match: for example 50 cents for every dollar you save, up to 6% of your pay. The match is free money, so it "
     "pays to save at least enough to get all of it.\n\n"
     "The money is invested, usually in funds you pick from a short list, and isn't taxed while it grows. In a traditional 401(k) "
     "you pay no income tax on what you put in, but pay it when you take the money out in retirement; in a Roth 401(k) you pay "
     "the tax now and take the money out tax-free later. Taking money out before age 59½ usually costs a 10% penalty on top "
     "of the tax."},
    {{{"probate"}},
     "Probate is the legal right to deal with someone's money, property and belongings after they die.\n\n"
     "The person named in the will as executor applies for it; if there is no will, usually the closest relative does. "
     "Once it is granted, banks and other organisations will release the money to them, and they can sell or pass on "
     "the home.\n\n"
     "The executor then pays any debts and tax the estate owes, and shares out what is left as the will says. It often "
     "takes several months, and for small estates, such as a little money in a bank account, it may not be needed at "
     "all."},
    {{{"qr"}},
     "A QR code is a square pattern of black and white dots that your phone's camera can read, like a barcode that holds "
     "more.\n\n"
     "It usually holds a web address. Point the camera at it, tap the link that appears, and the page opens: a menu in a "
     "restaurant, a ticket, a timetable or a payment page.\n\n"
     "Be careful with codes stuck up in public places, such as on parking machines: scammers sometimes cover the real code "
     "with their own. Check that the address looks right before you type in any card details."},
    {{{"cookie", "cookies"}, {"website", "websites", "web", "browser", "internet", "online"}},
     "A cookie is a small file that a website stores in your web browser to remember things about you.\n\n"
     "Some are needed for the site to work: they keep you logged in, or remember what is in your shopping basket. Others "
     "remember your settings, such as the language. And some follow what you look at, often across many websites, so that "
     "you can be shown adverts for things you have looked at.\n\n"
     "That is why websites ask you to accept cookies. You can usually choose \"Reject all\" or \"Necessary only\" and the "
     "site still works, and you can delete cookies in your browser's settings."},
    {{{"bluetooth"}},
     "Bluetooth is a way for devices close to each other, usually within about 10 metres, to connect without a cable.\n\n"
     "It is what links your phone to wireless headphones, a speaker, a smartwatch or your car, so that you can listen to "
     "music or take calls without wires.\n\n"
     "To connect two devices the first time, you pair them: switch Bluetooth on in the phone's settings, put the other "
     "device into pairing mode, and tap its name when it appears. After that, they usually connect by themselves whenever "
     "both are switched on and nearby."},
    {{{"dividend", "dividends"}},
     "A dividend is a share of a company's profits that it pays out to the people who own its shares.\n\n"
     "If a company pays a dividend of 10p a share and you own 1,000 shares, you receive £100. Most pay twice a year or "
     "every three months, but a company doesn't have to pay one, and it can cut it when times are hard.\n\n"
     "Many people reinvest their dividends, buying more shares with them, so that their investment grows faster over the "
     "years."},
    {{{"hybrid"}, {"car", "cars", "vehicle"}},
     "A hybrid car has both a petrol engine and an electric motor with a battery, and uses them together to burn less "
     "fuel.\n\n"
     "A normal, or self-charging, hybrid charges its small battery itself when you brake or coast, and uses the electric "
     "motor at low speeds and to help the engine. You never plug it in.\n\n"
     "A plug-in hybrid has a bigger battery that you charge from a socket, and can drive about 30 to 50 miles on electricity "
     "alone before the engine takes over. It saves most when you charge it often and make mostly short trips."},
    {{{"council"}, {"tax"}},
     "Council tax is a yearly charge on homes in England, Scotland and Wales that pays for local services, such as bin "
     "collections, street lighting, libraries and social care.\n\n"
     "How much you pay depends on your home's band, from A to H, set by its value, and on your local council's rates. It "
     "is usually paid in 10 monthly instalments.\n\n"
     "Whoever lives in the home pays it, usually the tenant rather than the landlord. If you live alone, you get 25% off, "
     "and students and people on low incomes may pay less or nothing."},
    {{{"payslip", "payslips", "pay"}, {"slip", "slips", "payslip", "payslips"}},
     "A payslip shows what you earned and what was taken off before the money reached your bank account.\n\n"
     "At the top is your gross pay: your wage or salary before anything is taken off. Below it are the deductions: income "
     "tax, National Insurance, and often a pension contribution and student loan repayments. What is left is your net "
     "pay, the amount you actually receive.\n\n"
     "It also shows your tax code, such as 1257L. Check it against your contract each month, and keep your payslips: you "
     "may need them to rent a flat or get a mortgage."},
    {{{"streaming"}},
     "A streaming service lets you watch films and series, or listen to music, over the internet whenever you like, "
     "instead of waiting for a programme to be broadcast or buying a disc.\n\n"
     "Well-known ones are Netflix, Disney+ and BBC iPlayer for television, and Spotify for music. Most charge a monthly "
     "subscription that you can cancel at any time; some are free with adverts.\n\n"
     "You need an internet connection, and a smart TV, a phone, a tablet or a computer. The more you stream, the more data "
     "it uses, so on a phone it is best done over Wi-Fi."},
    {{{"photosynthesis"}},
     "Photosynthesis is how plants make their own food, using sunlight.\n\n"
     "A plant takes in water through its roots and a gas called carbon dioxide from the air, through tiny holes in its "
     "leaves. Its leaves are full of a green substance called chlorophyll, which traps the energy in sunlight. The plant "
     "uses that energy to turn the water and carbon dioxide into a sugar called glucose, which is its food.\n\n"
     "As it does this, the plant gives out oxygen into the air. That is the oxygen we, and almost every other animal, "
     "need to breathe.\n\n"
     "So a leaf works like a tiny solar-powered kitchen: sunlight, water and carbon dioxide go in, and food and oxygen "
     "come out. That is why plants need light to grow, and why a plant left in a dark cupboard turns pale and weak.",
     true},
    {{{"weather"}, {"climate"}},
     "Weather is what the sky and the air are doing right now, or over the next few days: sunshine, rain, wind, and how "
     "warm or cold it is. It can change from one hour to the next.\n\n"
     "Climate is the usual weather of a place over a long time, normally 30 years or more. It tells you what to expect, "
     "not what you will get on a particular day: a hot, dry summer in Spain, a wet autumn in Scotland.\n\n"
     "A simple way to remember it: weather is what you get today; climate is what you expect. One cold week doesn't "
     "change the climate, just as one bad day doesn't change who you are. When the climate changes, it is the pattern "
     "over many years that shifts, such as summers getting hotter on average."},
    {{{"phishing"}}, kScam},
    {{{"scam", "scams", "fraud"}, {"email", "emails", "text", "texts", "message", "messages", "call", "calls", "sms"}}, kScam},
    {{{"inflation"}},
     "Inflation means prices going up over time, so that the same money buys a little less than it did before.\n\n"
     "For example, if a loaf of bread costs £1.00 this year and inflation is 5%, a similar loaf costs about £1.05 next "
     "year. One loaf doesn't matter much, but when most prices rise together, everything from food to rent to bus fares "
     "costs more.\n\n"
     "Prices rise when it costs more to make and move things, for example when energy gets dearer, or when people want to "
     "buy more than there is to sell. A little inflation, about 2% a year, is normal, and it is what most central banks "
     "aim for. When it is much higher, money that sits in savings loses value quickly, and pay that doesn't rise as fast "
     "buys less."},
    {{{"budget", "budgeting"}},
     "A budget is a plan for your money: how much comes in, and where it will go, before you spend it.\n\n"
     "To make one:\n"
     "1. Write down the money you get each month, such as pocket money or pay.\n"
     "2. List what you have to pay for, such as food, bills or bus fares.\n"
     "3. Decide how much goes to things you'd like, and how much you'll save.\n"
     "4. Check that the money going out is not more than the money coming in.\n\n"
     "For example, if you get £20 a month, you might plan £5 for savings, £10 for things you need and £5 for treats. "
     "Then, when something costs more than you planned, you know that you need to spend less somewhere else, or wait and "
     "save up for it."},
    {{{"vaccine", "vaccines", "vaccination", "vaccinations", "jab", "jabs"}},
     "A vaccine teaches your body to fight a germ before you ever meet it.\n\n"
     "Your body has a defence system, the immune system, that learns to recognise germs and fight them off. Without a "
     "vaccine, it usually learns by getting ill first. A vaccine gives it a safe preview instead: a weakened or harmless "
     "part of the germ, or instructions for making one, that can't make you properly ill.\n\n"
     "Your immune system studies it and makes antibodies and memory cells that remember what the germ looks like. Then, "
     "if the real germ ever gets into your body, your defences recognise it at once and fight it off before it can make "
     "you seriously ill.\n\n"
     "Some vaccines need a second dose or a booster to keep that memory strong. And when many people are vaccinated, the "
     "germ finds it hard to spread, which also protects people who can't have the vaccine."},
    {{{"password"}, {"manager", "managers"}},
     "A password manager is an app that remembers all your passwords for you, locked safely behind one main password.\n\n"
     "Instead of using the same easy password everywhere, or writing your passwords down on paper, you keep them in the "
     "password manager. It can also make up a long, strong password for each website and fill it in for you when you "
     "log in.\n\n"
     "You only have to remember one password: the one that opens the password manager. Make it long, and never share it "
     "with anyone. Most password managers work on your phone and on your computer, so your passwords are with you on "
     "both."},
    {{{"sky"}, {"blue"}},
     "Sunlight looks white, but it is really a mix of all the colours of the rainbow.\n\n"
     "On its way to you, sunlight passes through the air, which is made of tiny particles, far too small to see. These "
     "particles scatter blue light much more than red or yellow light, because blue light travels in shorter, choppier "
     "waves. So the blue light is bounced all around the sky and reaches your eyes from every direction, and the whole "
     "sky looks blue.\n\n"
     "At sunrise and sunset, the sunlight has to travel through much more air to reach you. Most of the blue is scattered "
     "away before it gets to you, and the reds and oranges are left: that is why sunsets glow red and orange.",
     true},
    {{{"two-factor", "2fa", "two-step"}},
     "Two-factor authentication means proving it is really you in two ways when you log in: with something you know, "
     "your password, and with something you have, usually your phone.\n\n"
     "After you type your password, the website sends a short code to your phone by text or in an app, or asks you to "
     "tap \"Yes, it's me\" on your phone. Only with both can you get in.\n\n"
     "That way, even if someone finds out your password, they still can't get into your account without your phone. "
     "Never tell anyone one of these codes: your bank or any real company will never ask you for it."},
    {{{"cloud"}, {"storage", "backup", "drive"}},
     "Cloud storage means keeping your files, such as photos and documents, on a company's computers over the internet, "
     "instead of only on your own phone or computer.\n\n"
     "You log in with your account, and your files are there on any device you use: your phone, a tablet or a computer. "
     "If your phone is lost or broken, your photos are still safe in the cloud.\n\n"
     "Well-known examples are iCloud, Google Drive, OneDrive and Dropbox. Most give you some space for free and charge a "
     "monthly fee for more. Protect the account with a strong password, because anyone who gets into it can see your "
     "files."},
    {{{"mortgage", "mortgages"}},
     "A mortgage is a loan from a bank or building society to buy a home.\n\n"
     "You pay part of the price yourself, the deposit, and the lender pays the rest. You then pay the lender back every "
     "month, with interest, over a long time, often 25 years or more. The interest rate can be fixed for a few years or "
     "move up and down with the market, which changes how much you pay each month.\n\n"
     "The home is the lender's security: if you stop keeping up with the payments, the lender can take it back and sell "
     "it. That is why it matters to borrow only what you can afford to repay, even if interest rates rise."},
    // Renting asks of a credit score what a loan does not: a landlord's check, and a guarantor for a first tenancy.
    {{{"credit"}, {"score", "rating"}, {"rent", "renting", "landlord", "landlords", "tenant", "tenancy", "letting"}},
     "A credit score is a number that shows lenders how reliably you have paid back money in the past.\n\n"
     "When you rent a flat, the landlord or letting agent usually runs a credit check before offering the tenancy. They want "
     "to know you are likely to pay the rent on time. Missed payments or unpaid debts can mean being turned down, or being "
     "asked for a bigger deposit or some rent up front.\n\n"
     "If you have never borrowed money, you may have little credit history at all. That is common when you rent for the first "
     "time, and the agent may then ask for a guarantor, often a parent, who agrees to pay the rent if you can't.\n\n"
     "Paying bills on time, being on the electoral register at your address and using only part of any credit limit all help "
     "your score. You can check your own score for free with the credit reference agencies, and checking it does not lower it."},
    {{{"credit"}, {"score", "rating"}},
     "A credit score is a number that shows lenders how reliably you have paid back money in the past.\n\n"
     "Banks, phone companies and shops look at it when you ask for a loan, a credit card, a phone contract or a mortgage. "
     "A higher score makes it easier to be accepted, and often at a lower interest rate.\n\n"
     "Paying bills and loans on time and using only part of your credit limit help your score. Missed payments, and "
     "applying for a lot of credit in a short time, bring it down. You can check your own "
     "score for free with the credit reference agencies, and checking it does not lower it."},
    {{{"podcast", "podcasts"}},
     "A podcast is like a radio programme that you can listen to whenever you like. People record talks, interviews or "
     "stories about all sorts of subjects, from cooking to history, and new episodes usually come out regularly, often "
     "every week. Most podcasts are free.\n\n"
     "To listen to one:\n"
     "1. On a phone or tablet, open a podcast app: Podcasts on an iPhone or iPad; on Android, an app such as Spotify.\n"
     "2. Tap Search and type the name of the podcast, or a subject you like.\n"
     "3. Tap the podcast, then tap an episode to play it.\n"
     "4. Tap Follow or Subscribe, and new episodes will appear by themselves.\n\n"
     "You can also listen on a computer: search for the podcast's name on the internet and press play on its website."},
};

// The general example, used when the prompt gives no usable amount or rate. Its figures follow the
// same compounding: 100 × 1.10 = 110, 110 × 1.10 = 121, and 10% of 121 is 12.10.
constexpr std::string_view kCompoundExample =
    "For example, say you save £100 and the bank pays 10% a year. After one year you have £110. In the second year you "
    "earn 10% of £110, which is £11, so you have £121. In the third year you earn £12.10, and so on: your money grows a "
    "little faster every year.";

// "£1,000" as 1,000.00 with its sign in front; whole amounts without pence.
std::string money(std::string_view sign, double amount) {
    // Rounding to whole pence first takes both pounds and pence from one integer. So 12.1 becomes
    // 1210 pence, split into 12 and 10, and a float such as 121.0000001 becomes exactly 12100.
    const long pence = std::lround(amount * 100);
    std::string whole = std::to_string(pence / 100);
    // Commas go in from the right, three digits apart, while digits remain to their left.
    // "1234567" gets one at index 4 ("1234,567"), then one at index 1 ("1,234,567"), and the loop
    // stops at -2. Three digits or fewer get no comma.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(static_cast<std::size_t>(at), ",");
    const long rest = pence % 100;
    // Zero pence drops the decimals ("£121"), and pence below ten get a leading zero (5 pence
    // gives ".05"). So 1628.89 reads "£1,628.89" and 1102.5 reads "£1,102.50".
    return std::string(sign) + whole + (rest == 0 ? "" : (rest < 10 ? ".0" : ".") + std::to_string(rest));
}

// The example worked through with the prompt's own figures ("£1,000 at 5% for
// 10 years"); the general example when it gives none of them.
std::string compoundExample(std::string_view subject) {
    // sign, principal, rate and percent stay empty or zero until found. The example uses the
    // prompt's figures only when both an amount and a rate turn up.
    std::string sign;
    double principal = 0;
    double rate = 0;
    std::string percent;
    int years = 0;
    const std::vector<Word> words = wordsOf(subject, 40);
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string text(words[k].text);
        // Only the first word that opens with a currency sign is read, because sign is set on that
        // first match. Its commas are removed so "£1,000" parses as 1000. A sign with no number
        // after it leaves principal at zero, which sends the result to the general example.
        for (std::string_view symbol : {"£", "$", "€"}) {
            if (text.starts_with(symbol) && sign.empty()) {
                sign = symbol;
                std::string digits = text.substr(symbol.size());
                std::erase(digits, ',');
                principal = isNumber(digits) ? std::stod(digits) : 0;
            }
        }
        // The word's view points into subject, so its offset plus its length is the index just
        // past it. The rate is therefore a number written directly before a '%' in the subject, as
        // in "5%". A later such number replaces an earlier one.
        const auto end = static_cast<std::size_t>(words[k].text.data() - subject.data()) + words[k].text.size();
        if (isNumber(text) && end < subject.size() && subject[end] == '%') {
            rate = std::stod(text);
            percent = text + "%";
        }
        // A term counts only when a number of at most two characters comes just before "year" or
        // "years". So "10 years" gives 10, while "2024 years" is ignored.
        if (isNumber(text) && k + 1 < words.size() && isOneOf(words[k + 1].lower, {"years", "year"}) && text.size() <= 2)
            years = std::stoi(text);
    }
    // A worked example needs a positive amount and a rate above 0 and at most 100. Without both,
    // the general example is returned instead.
    if (principal <= 0 || rate <= 0 || rate > 100) return std::string(kCompoundExample);
    // An amount and a rate with no term: three years show the growth.
    if (years < 2) years = 3;
    // first and second are the balances after one and two years; last compounds the principal once
    // for each year of the term. For "£1,000 at 5% for 10 years": first is 1050, second is 1102.50
    // (so 52.50 is earned in year two), and last is 1000 × 1.05^10 ≈ 1628.89. That is 628.89 of
    // interest, against 1000 × 0.05 × 10 = 500 of simple interest.
    const double first = principal * (1 + rate / 100);
    const double second = first * (1 + rate / 100);
    double last = principal;
    for (int year = 0; year < years; ++year) last *= 1 + rate / 100;
    // percent is the prompt's own number plus "%", so the rate is shown as the user typed it
    // ("5%", "2.5%"), not re-formatted from the parsed double.
    return "For example, say you save " + money(sign, principal) + " and it earns " + percent + " a year. After one year you have " +
           money(sign, first) + ". In the second year you earn " + percent + " of " + money(sign, first) + ", which is " +
           money(sign, second - first) + ", so you have " + money(sign, second) + ". After " + std::to_string(years) +
           " years you have " + money(sign, last) + ": " + money(sign, last - principal) + " of interest, where simple interest on " +
           money(sign, principal) + " alone would have paid " + money(sign, principal * rate / 100 * years) + ".";
}

// "why the trains were late this morning": the statement the question asks about.
bool opensWith(const std::string& lower, std::initializer_list<std::string_view> starts) {
    // True when lower starts with any of starts, and false for an empty list. Every start passed
    // in this file is lower case or a currency sign, so callers pass text that is already
    // lower-cased.
    return std::any_of(starts.begin(), starts.end(), [&](std::string_view start) { return lower.starts_with(start); });
}

// A clause ("the filters are being replaced") rather than a noun phrase
// ("signal failure at Didcot").
bool isCauseClause(const std::string& phrase) {
    // The tests below run in order and return at the first that holds. An empty phrase is never a
    // clause.
    const std::vector<Word> words = wordsOf(phrase, 20);
    if (words.empty()) return false;
    // "we want to cut overtime": a subject of its own.
    if (isOneOf(words[0].lower, {"we", "they", "i", "he", "she", "it", "you"})) return true;
    // "it'll be 1.8m", "we're short-staffed": a subject and its verb in one word.
    for (std::string_view joined : {"'ll", "'re", "'ve", "'m", "n't"}) {
        if (words[0].lower.ends_with(joined)) return true;
    }
    // "our dog keeps getting out": a subject with a determiner, then its verb in -s before what it does.
    if (words.size() >= 4 && isOneOf(words[0].lower, {"our", "my", "their", "his", "her", "the", "a", "an"}) && words[2].lower.ends_with("s") &&
        !words[2].lower.ends_with("ss") && (words[3].lower.ends_with("ing") || words[3].lower == "to"))
        return true;
    // Any word from this list of finite verbs and past forms, in any position, makes the phrase a
    // clause: "prices rose sharply" does so through "rose".
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k].lower;
        if (isOneOf(word, {"is", "are", "was", "were", "has", "have", "had", "will", "can", "could", "need", "needs", "went", "broke", "rose", "fell", "grew", "came",
                           "ran", "took", "got", "began", "became", "shut", "put", "kept", "lost", "left", "paid", "sent", "made", "gave", "told", "found",
                           "did", "didn't", "isn't", "aren't", "wasn't", "weren't", "won't", "can't"}))
            return true;
        // The first word has no word before it to test. A word right after a determiner or
        // "and"/"or" is read as part of a noun phrase. So neither kind is checked by the tests
        // that follow.
        if (k == 0 || isOneOf(words[k - 1].lower, {"a", "an", "the", "our", "their", "your", "my", "his", "her", "its", "and", "or"}))
            continue;
        // determinerNext holds when the next word is a determiner or one of these prepositions,
        // which usually follow a verb with its object or its time. "by" is on the list, but an -ed
        // word before it is still not taken as a verb: "caused by" reads as a participle, not a
        // past tense.
        const bool determinerNext = k + 1 < words.size() && isOneOf(words[k + 1].lower, {"the", "a", "an", "their", "our", "its", "his",
                                                                                          "her", "after", "before", "by", "at", "in",
                                                                                          "on", "to", "from", "since", "every"});
        // "the client postponed their visit", "the coach company cancelled"; not "staff shortages caused by illness".
        if (word.ends_with("ed") && (k + 1 == words.size() || (determinerNext && words[k + 1].lower != "by"))) return true;
        // "too many bank holidays fall on Mondays": a plural subject and its verb.
        if (k + 1 < words.size() && !word.ends_with("s") &&
            (isPlural(std::string(words[k - 1].text)) || isOneOf(words[k - 1].lower, {"people", "children", "staff"})) &&
            !isOneOf(word, {"of", "in", "on", "at", "for", "with", "to", "from", "by", "and", "or", "than", "near", "after", "before"}) &&
            isOneOf(words[k + 1].lower, {"on", "in", "at", "from", "during", "every", "each", "the", "our", "more", "less", "too", "so",
                                         "when", "late", "early"}))
            return true;
        // "footfall drops after 3 pm".
        if (word.size() > 3 && word.ends_with("s") && !word.ends_with("ss") && determinerNext && !isPlural(std::string(words[k - 1].text)))
            return true;
    }
    // None of the tests held, so the phrase is taken as a noun phrase, such as "signal failure at
    // Didcot".
    return false;
}

// "temporary", "until the end of May": how long the change lasts, no cause of it.
bool isDuration(const std::string& lowerFact) {
    // Expects lower-cased text. The bare words must match the whole fact, while "until", "till",
    // "for the next" and "for a few" only need to open it. So "until the end of May" and "for the
    // next two weeks" both count, but "temporary closure" does not.
    return isOneOf(lowerFact, {"temporary", "temporarily", "only temporary", "for now", "just for now", "permanent", "permanently"}) ||
           opensWith(lowerFact, {"until ", "till ", "for the next ", "for a few "});
}

// "fewer planning meetings", "less bullying at break": what a change brings, said as a noun phrase; not a clause
// ("more staff are off sick") nor a cost that rose ("higher energy costs", which caused a price rise).
bool isGain(const std::string& phrase) {
    // Needs at least two words, a first word that is a comparative or "no", and none of the listed
    // verbs or cost words among the words read. "fewer planning meetings" passes, "more staff are
    // off sick" fails on "are", and "more bills" fails on "bills".
    const std::vector<Word> words = wordsOf(phrase, 12);
    return words.size() >= 2 && isOneOf(words[0].lower, {"fewer", "less", "more", "better", "no"}) &&
           std::none_of(words.begin(), words.end(), [](const Word& word) {
               return isOneOf(word.lower, {"is", "are", "was", "were", "has", "have", "had", "will", "can", "cost", "costs", "prices", "bills"});
           });
}

// A change explained by what it brings: the statement, then the facts in their order, the gains together in one
// sentence where the first of them stood ("It means fewer planning meetings and more room for bigger features.").
// Empty when no fact is a gain, or when the statement is a price that rises.
std::vector<std::string> gainsSaid(const std::string& statement, const std::vector<std::string>& facts) {
    // A price rise or a delay is explained by its cause, not by what it brings. Such statements
    // return empty, and whyExplained goes on to its cause path. The test is a plain substring
    // search, so "later" and "increased" match as well.
    const std::string lower = lowerAscii(statement);
    if (lower.find("going up") != std::string::npos || lower.find("increas") != std::string::npos || lower.find("price") != std::string::npos ||
        lower.find("late") != std::string::npos || lower.find("delay") != std::string::npos)
        return {};
    std::vector<std::string> gains;
    for (const std::string& fact : facts) {
        // Only the first character is lower-cased. A gain typed as a sentence start then reads
        // properly after "It means", and any names later in it keep their capitals.
        if (isGain(fact)) gains.push_back(lowerAscii(fact.substr(0, 1)) + fact.substr(1));
    }
    if (gains.empty()) return {};
    // said starts with the statement alone, so a result that is not empty always has at least two
    // sentences.
    std::vector<std::string> said{asSentence(statement)};
    bool told = false;
    // Facts that are not gains keep their own sentences, in their original order. std::exchange
    // returns the old flag, so only the first gain's place gets the combined "It means ..."
    // sentence, and later gains are skipped because that list already holds them. For ["fewer
    // planning meetings", "the sprint stays two weeks", "more room for bigger features"], said is
    // the statement, then "It means fewer planning meetings and more room for bigger features",
    // then the sprint sentence.
    for (const std::string& fact : facts) {
        if (!isGain(fact)) said.push_back(asSentence(fact));
        else if (!std::exchange(told, true)) said.push_back(asSentence("It means " + andList(gains)));
    }
    return said;
}

// Why something is or was so, from the reasons the prompt gives after its
// question: the statement, its cause, what followed, and a word to the
// readers it affects. Empty without a reason given.
std::string whyExplained(const Writer& w, std::string question, std::vector<std::string> facts, std::string reader) {
    // The facts come already split by writtenExplanation. A question that does not open with "why
    // ", or one with no facts, gives empty so the caller can try the known texts.
    std::string lower = lowerAscii(question);
    if (!lower.starts_with("why ") || facts.empty()) return {};
    std::string statement = trimmed(question.substr(4));
    // "to the passengers" closes the question.
    for (std::string_view to : {" to the ", " to all ", " to our ", " to my "}) {
        // Only the last " to the "-style marker is used, and only when at most two spaces (three
        // words) follow it. So a closing "to the passengers" is cut, while "to the station near
        // the old market" stays in the statement. at + 4 skips " to ", so the reader keeps its
        // determiner ("the passengers"). A reader already given by the prompt is kept, but the
        // phrase is cut from the statement either way.
        const std::size_t at = lowerAscii(statement).rfind(to);
        if (at == std::string::npos || std::count(statement.begin() + static_cast<std::ptrdiff_t>(at + to.size()), statement.end(), ' ') > 2)
            continue;
        if (reader.empty()) reader = statement.substr(at + 4);
        statement.erase(at);
        break;
    }
    // "our dog keeps getting out and it'll be 1.8m": what will follow is a fact of its own, not more of the cause.
    for (std::size_t k = 0; k < facts.size(); ++k) {
        // "our dog keeps getting out and it'll be 1.8m" splits at " and it'll " into "our dog
        // keeps getting out" and, inserted just after it, "it'll be 1.8m" (at + 5 skips " and ").
        // The outer loop visits the inserted fact next, so a second such join inside it is split
        // as well. The cause loop later stops at these facts as consequences.
        for (std::string_view next : {" and it'll ", " and we'll ", " and i'll ", " and it will ", " and we will ", " and i will "}) {
            if (const std::size_t at = lowerAscii(facts[k]).find(next); at != std::string::npos) {
                facts.insert(facts.begin() + static_cast<std::ptrdiff_t>(k) + 1, facts[k].substr(at + 5));
                facts[k].erase(at);
                break;
            }
        }
    }
    // "£412, mostly the heater": the figure belongs to the statement, the reason follows it.
    if (const std::vector<Word> figure = wordsOf(facts.front(), 3);
        facts.size() >= 2 && figure.size() <= 2 && !facts.front().empty() &&
        (hasDigit(facts.front().substr(0, 1)) || opensWith(facts.front(), {"£", "$", "€"}))) {
        statement += ", " + facts.front() + ",";
        facts.erase(facts.begin());
    }
    // "(resurfacing, Monday to Wednesday)": when it happens belongs to the statement too, not to its cause.
    for (std::size_t k = 1; k < facts.size(); ++k) {
        const std::vector<Word> when = wordsOf(facts[k], 5);
        if (when.empty() || when.size() > 4 || !(isWeekday(when[0].lower) || isMonth(when[0].lower))) continue;
        statement += ", " + facts[k] + ",";
        facts.erase(facts.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    // "mostly the heater in Jess's room": how much of the cause it is goes before "because".
    std::string share;
    // The hedge word is removed from the first fact and kept in share, which goes between the
    // statement and "because". The loop goes on after a match, so each prefix in turn is checked
    // against what is left of the fact.
    for (std::string_view much : {"mostly ", "mainly ", "partly ", "largely ", "probably ", "just "}) {
        if (lowerAscii(facts.front()).starts_with(much)) {
            share = std::string(much);
            facts.front().erase(0, much.size());
        }
    }
    // gainsSaid tells a change by what it brings. Only when it returns nothing does the block
    // below build a sentence around a cause.
    std::vector<std::string> said = gainsSaid(statement, facts);
    if (said.empty()) {
    // The reasons run on while they are of one kind: "higher energy and flour costs" is one list of
    // causes, "footfall drops after 3 pm and we want to cut overtime" two clauses; "delays of 40 minutes" is what followed.
    const bool clause = isCauseClause(facts.front());
    std::vector<std::string> causes{facts.front()};
    // causes takes the facts in order while each next one carries on the cause.
    // facts[causes.size()] is always the next unread fact, because a merged fact is erased from
    // facts instead of being stepped over.
    while (causes.size() < facts.size()) {
        const std::string& next = facts[causes.size()];
        const std::string lowerNext = lowerAscii(next);
        // "I want to work and save up, and travel for 3 months": a verb without its subject goes on with the cause before.
        if (clause && opensOnVerb(next) && !opensWith(lowerNext, {"let ", "please ", "call ", "ask "})) {
            causes.back() += ", and " + next;
            facts.erase(facts.begin() + static_cast<std::ptrdiff_t>(causes.size()));
            continue;
        }
        // "it'll be 1.8m", "we'll pay for it": what will follow, not another cause.
        if (opensWith(lowerNext, {"it'll ", "we'll ", "i'll ", "they'll ", "it will ", "we will ", "i will ", "they will "})) break;
        // The list ends at the first fact that changes kind, has a digit in its first three
        // characters, gives a duration, or opens on a consequence or an approximation word. Those
        // facts are kept for the sentences after the cause.
        if (isCauseClause(next) != clause || hasDigit(next.substr(0, 3)) || isDuration(lowerNext) ||
            opensWith(lowerNext, {"delays", "cancellations", "queues", "about ", "around ", "up to ", "nearly ", "almost ", "over "}))
            break;
        causes.push_back(next);
    }
    // The extra causes are removed from facts, so the loop over what followed, which starts at
    // index 1, sees only the facts after them. facts[0], the first cause, is not said twice.
    facts.erase(facts.begin() + 1, facts.begin() + static_cast<std::ptrdiff_t>(causes.size()));
    const std::string cause = andList(causes);
    std::string because;
    const std::string lowerCause = lowerAscii(cause);
    const std::vector<Word> causeWords = wordsOf(cause, 2);
    // compared marks a cause that already says how it changed ("higher energy and flour costs"),
    // so it never gets "rising" or "a". The wording is chosen in this order. A clause containing "
    // but " follows a colon. Any other clause gets "because". A single cause ending in costs,
    // prices or bills that is not compared gets "because of rising" ("energy costs" gives "because
    // of rising energy costs"). A single singular cause that is not compared, for which
    // withoutDeterminer holds, that does not end in -ing and does not open on a quantity word,
    // gets "because of a". Anything else gets "because of".
    const bool compared = !causeWords.empty() && isOneOf(causeWords[0].lower, {"higher", "lower", "rising", "increased", "more", "fewer",
                                                                               "less", "new", "extra", "bigger", "smaller", "falling"});
    // "it leaves at 6am but saves us £320": a cause weighed against a cost is told as it is, after a colon.
    if (clause && lowerCause.find(" but ") != std::string::npos) because = ": " + cause;
    else if (clause) because = "because " + cause;
    else if (!compared && causes.size() == 1 && (lowerCause.ends_with("costs") || lowerCause.ends_with("prices") || lowerCause.ends_with("bills")))
        because = "because of rising " + cause;
    else if (causes.size() == 1 && !compared && !isPlural(cause) && withoutDeterminer(cause) && !lowerCause.ends_with("ing") &&
             !isOneOf(causeWords[0].lower, {"too", "many", "much", "more", "less", "fewer", "few", "several", "some", "no", "not", "lots"}))
        because = "because of a " + cause;
    else because = "because of " + cause;
    // "my wages were paid late because of a payroll error": one "because" to a sentence.
    if (const std::size_t inner = because.find(" because of ", 1); inner != std::string::npos) because.replace(inner, 12, " due to ");
    // A colon wording follows the statement directly; every other wording gets a space first, with
    // share (such as "mostly ") before "because". An inner " because of " (12 characters) has
    // already become " due to ". So a clause cause "my wages were paid late because of a payroll
    // error" reads "because my wages were paid late due to a payroll error".
    said.push_back(asSentence(statement + (because.starts_with(":") ? "" : " ") + share + because));
    // What followed: "delays of up to 40 minutes", "about 25 minutes late".
    const std::vector<Word> subject = wordsOf(statement, 4);
    const bool plural = subject.size() >= 2 && isPlural(std::string(subject[1].text));
    // Each remaining fact gets its own sentence. A duration takes one of three fixed forms ("until
    // Friday" gives "This will last until Friday"). "delays of up to 40 minutes" becomes "There
    // were delays of up to 40 minutes". A figure or an approximation follows "They were" or "It
    // was". Anything else stands as written.
    for (std::size_t k = 1; k < facts.size(); ++k) {
        const std::string lowerFact = lowerAscii(facts[k]);
        if (isDuration(lowerFact)) {
            said.push_back(lowerFact.starts_with("perm") ? "The change is permanent."
                           : opensWith(lowerFact, {"until ", "till ", "for "}) ? asSentence("This will last " + facts[k])
                                                                                : "The change is only temporary.");
        } else if (opensWith(lowerFact, {"delays", "cancellations", "queues"})) said.push_back(asSentence("There were " + facts[k]));
        else if (opensWith(lowerFact, {"about ", "around ", "up to ", "nearly ", "almost ", "over "}) || hasDigit(facts[k].substr(0, 3)))
            said.push_back(asSentence((plural ? "They were " : "It was ") + facts[k]));
        else said.push_back(asSentence(facts[k]));
    }
    }
    // lower is recomputed from the final statement, which may now hold a figure or a time and has
    // lost its "to the ..." reader. The closing lines therefore depend on the statement alone, not
    // on the facts.
    lower = lowerAscii(statement);
    // These substring flags pick the closing apology: late wins over closed, and closed wins over
    // dearer. "out of" covers phrases such as "out of stock" and "out of order".
    const bool late = lower.find("late") != std::string::npos || lower.find("delay") != std::string::npos;
    bool closed = lower.find("closed") != std::string::npos || lower.find("cancel") != std::string::npos ||
                  lower.find("moved") != std::string::npos || lower.find("postponed") != std::string::npos ||
                  lower.find("rescheduled") != std::string::npos ||
                  lower.find("not available") != std::string::npos || lower.find("out of") != std::string::npos;
    const bool dearer = lower.find("going up") != std::string::npos || lower.find("went up") != std::string::npos ||
                        lower.find("gone up") != std::string::npos || lower.find("rising") != std::string::npos ||
                        lower.find("increase") != std::string::npos || lower.find("higher") != std::string::npos;
    std::vector<std::string> parts;
    // frameFor turns the reader phrase into a greeting, a closing line and two flags. An empty
    // reader gives a default frame with no greeting and no closing.
    const ReaderFrame frame = frameFor(reader);
    if (!frame.greeting.empty()) parts.push_back(frame.greeting);
    parts.push_back(joined(said, " "));
    // Shorter hours are an inconvenience to those who come; to the staff they are news.
    if (!closed && frame.group && lower.find("closing") != std::string::npos) closed = true;
    // A personal frame (family, close readers, a named role) apologises in the first person and
    // adds nothing for a price rise. Every other frame, including the default one, uses "We", and
    // only there does dearer add a line.
    if (frame.personal) {
        if (late) parts.push_back("I'm sorry for the delay, and thank you for your patience.");
        else if (closed) parts.push_back("I'm sorry for the trouble, and thank you for understanding.");
    } else if (late) parts.push_back("We're sorry for the delay and for the trouble it caused, and thank you for your patience.");
    else if (closed) parts.push_back("We're sorry for the inconvenience, and thank you for your understanding.");
    else if (dearer) parts.push_back("We don't take this step lightly, and we're grateful for your understanding.");
    // Paragraphs go in this order: greeting, explanation, any apology, closing line, then the
    // plan's details joined into one paragraph. Blank lines separate them.
    if (!frame.closing.empty()) parts.push_back(frame.closing);
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    return joined(parts, "\n\n");
}

// "saves teacher time": a reason that opens on its verb and needs "it" as its subject; "parents get
// reminders" opens on its subject instead, whose verb follows.
bool opensOnVerbWithS(const std::string& reason) {
    // Needs two words and a first word that does not open with a capital, so a name such as
    // "James" never counts. The first word must have four or more letters and end in a single s
    // that is not a possessive: "saves" passes, while "class", "mum's" and "is" do not.
    const std::vector<Word> words = wordsOf(reason, 3);
    if (words.size() < 2 || startsUpper(words[0].text)) return false;
    const std::string& first = words[0].lower;
    const std::string& second = words[1].lower;
    if (first.size() < 4 || !first.ends_with("s") || first.ends_with("ss") || first.ends_with("'s")) return false;
    // A second word that is a base verb, a conjunction or an -ed form shows the first word is a
    // plural subject. "parents get reminders", "teachers want ...", "kids and parents" and
    // "records stored online" all give false.
    return !isOneOf(second, {"get", "can", "will", "have", "are", "do", "don't", "need", "know", "see", "pay", "use", "like", "want",
                             "lose", "forget", "receive", "keep", "find", "say", "and", "or", "of", "&"}) &&
           !second.ends_with("ed");
}

// One reason of a list, as what follows "The first reason is": "that it saves teacher time", "that parents get
// reminders", "less lost paperwork".
std::string reasonComplement(const std::string& reason) {
    // Reasons come from a list such as "saves teacher time, parents get reminders, less lost
    // paperwork", and each must read properly after "The first reason is".
    const std::vector<Word> words = wordsOf(reason, 4);
    // "less lost paperwork", "more meeting rooms": a thing there will be.
    if (words.empty() || isOneOf(words[0].lower, {"less", "more", "fewer", "better", "lower", "higher", "cheaper", "faster", "quicker", "no"}))
        return reason;
    // "saves teacher time" has no subject, so it becomes "that it saves teacher time".
    if (opensOnVerbWithS(reason)) return "that it " + reason;
    // "parents get reminders", "the new lift uses less power": a subject, then its verb.
    const bool verbFollows = std::any_of(words.begin() + 1, words.end(), [](const Word& word) {
        return isOneOf(word.lower, {"get", "gets", "use", "uses", "need", "needs", "take", "takes", "make", "makes", "lose", "loses",
                                    "go", "goes", "keep", "keeps", "want", "wants", "pay", "pays", "save", "saves", "cost", "costs",
                                    "mean", "means", "help", "helps", "miss", "misses", "forget", "forgets", "see", "sees"});
    });
    return verbFollows || isCauseClause(reason) ? "that " + reason : reason;
}

// "why the school is switching to an app. Reasons: saves teacher time, parents get reminders, less lost
// paperwork": the change, then each reason in its own sentence, in the order given.
std::string listedReasons(const Writer& w, const std::string& statement, const std::vector<std::string>& reasons,
                          const std::string& reader) {
    // Ordinals cover five reasons. A middle reason after the fifth is "Another", and a last reason
    // after the fifth is "the last".
    static constexpr std::array<std::string_view, 5> kOrdinals{"first", "second", "third", "fourth", "fifth"};
    std::vector<std::string> said{asSentence(capitalised(statement))};
    // The count is spelled out only for two or three reasons; four or more is "several".
    // writtenExplanation calls this only with at least two reasons.
    said.push_back(reasons.size() == 2 ? "There are two reasons for this." : reasons.size() == 3 ? "There are three reasons for this."
                                                                                              : "There are several reasons for this.");
    // Three reasons give "The first reason is that it saves teacher time.", "The second is that
    // parents get reminders." and "And the third is less lost paperwork.". Two reasons give "The
    // first reason is ..." and "And the second is ...".
    for (std::size_t k = 0; k < reasons.size(); ++k) {
        const std::string complement = reasonComplement(reasons[k]);
        if (k == 0) said.push_back(asSentence("The first reason is " + complement));
        else if (k + 1 == reasons.size()) said.push_back(asSentence("And " + std::string(k < kOrdinals.size() ? "the " + std::string(kOrdinals[k]) : "the last") + " is " + complement));
        else said.push_back(asSentence(std::string(k < kOrdinals.size() ? "The " + std::string(kOrdinals[k]) : "Another") + " is " + complement));
    }
    std::vector<std::string> parts;
    const ReaderFrame frame = frameFor(reader);
    if (!frame.greeting.empty()) parts.push_back(frame.greeting);
    // The statement and the count share one paragraph and the reasons form another. No apology
    // line is added here, unlike in whyExplained.
    parts.push_back(said[0] + " " + said[1]);
    parts.push_back(joined(std::vector<std::string>(said.begin() + 2, said.end()), " "));
    if (!frame.closing.empty()) parts.push_back(frame.closing);
    if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
    return joined(parts, "\n\n");
}

// "what a mortgage offer in principle is": the words of the term asked about, up to its verb; none for
// other questions ("what is the difference between ...", "what a scam looks like").
std::vector<std::string> askedTerm(const std::string& lower) {
    // Only questions worded "what a/an/the ..." give a term. Words are collected from the third
    // one up to the first "is", "are", "means" or "mean", so "what a mortgage offer in principle
    // is" gives [mortgage, offer, in, principle]. A clause end before the verb, or no such verb at
    // all, gives an empty term, and speaksOf then accepts any text.
    const std::vector<Word> words = wordsOf(lower, 20);
    if (words.size() < 3 || words[0].lower != "what" || !isOneOf(words[1].lower, {"a", "an", "the"})) return {};
    std::vector<std::string> term;
    for (std::size_t k = 2; k < words.size(); ++k) {
        if (isOneOf(words[k].lower, {"is", "are", "means", "mean"})) return term;
        if (words[k - 1].clauseEnds) break;
        term.push_back(words[k].lower);
    }
    return {};
}

// Whether a known text is about every word of the term ("offer" and "principle" are no part of a mortgage's text).
bool speaksOf(const std::string& lowerText, const std::vector<std::string>& term) {
    // Words of two letters or fewer, and these function words, pass without a check. A longer word
    // ending in s of more than three letters is searched without its s. The search is by
    // substring, so "offer" is found in "offers" and "mortgages" is sought as "mortgage". The
    // plain mortgage text names neither "offer" nor "principle", so it fails for that term.
    return std::all_of(term.begin(), term.end(), [&](const std::string& word) {
        if (word.size() <= 2 || isOneOf(word, {"our", "my", "your", "their", "in", "of", "for", "on", "to", "with"})) return true;
        const std::string stem = word.ends_with("s") && word.size() > 3 ? word.substr(0, word.size() - 1) : word;
        return lowerText.find(stem) != std::string::npos;
    });
}

}  // namespace

// Finds the reader's head noun, then tries family, named groups, bodies of people, colleagues,
// household and named roles, in that order. The first that fits gives the frame; anything else
// gets a default frame with no greeting.
ReaderFrame frameFor(const std::string& reader) {
    const std::vector<Word> words = wordsOf(reader, 8);
    if (words.empty()) return {};
    // The reader's own noun: "the parents in my class" are parents, "my teenage son" a son.
    std::size_t head = 0;
    // head moves forward while another word follows, that next word is not a preposition or "who",
    // and the current word does not end a clause. "the parents in my class" stops at "parents",
    // "my teenage son" runs to "son", and "my boss" runs to "boss".
    while (head + 1 < words.size() && !words[head].clauseEnds && !isOneOf(words[head + 1].lower, {"in", "of", "at", "on", "who", "from", "with"}))
        ++head;
    const std::string& noun = words[head].lower;
    // own separates the writer's own family ("my parents" gives "Hi Mum and Dad,") from readers
    // named from outside ("the parents in my class" gives "Dear parents,").
    const bool own = words[0].lower == "my";
    // Family called by what the writer calls them: "Hi Grandma,", "Hi Mum and Dad,".
    if (own && noun == "parents") return {"Hi Mum and Dad,", "", false, true};
    if (own && noun == "grandparents") return {"Hi Grandma and Grandpa,", "", false, true};
    if (own && isOneOf(noun, {"mum", "mom", "dad", "grandma", "grandpa", "granny", "gran", "nan", "nana", "grandad", "granddad"}))
        return {"Hi " + capitalised(noun) + ",", "", false, true};
    // Readers named as a group are greeted as one: "Dear passengers".
    if (!own && isOneOf(noun, {"passengers", "customers", "parents", "members", "guests", "residents", "tenants", "students", "visitors",
                               "clients", "neighbours", "neighbors", "patients"}))
        return {"Dear " + std::string(words[head].text) + ",", "If you have any questions, please get in touch.", true};
    // A writer's own students, tenants or customers are still greeted formally. The greeting uses
    // words[head].text, so the noun keeps the case it was typed in.
    if (own && isOneOf(noun, {"students", "tenants", "clients", "customers", "members", "residents", "patients"}))
        return {"Dear " + std::string(words[head].text) + ",", "If you have any questions, please get in touch.", true};
    // A body of people is greeted by its members: "Dear committee members,".
    if (isOneOf(noun, {"committee", "board", "council", "governors"}))
        return {"Dear " + std::string(noun == "governors" ? "governors" : noun + " members") + ",",
                "If you have any questions, please get in touch.", true};
    // Those the writer works with: "my team", "new volunteers".
    if (isOneOf(noun, {"team", "staff", "colleagues", "volunteers", "employees", "everyone"}))
        return {"Hi everyone,", "Let me know if you have any questions.", false};
    // From here on, a reader not introduced by "my" gets a default frame: "a friend" and "the
    // landlord" both end here.
    if (!own) return {};
    // Flatmates and the children of the house, greeted together; one close reader with a plain "Hi".
    if (isOneOf(noun, {"flatmates", "housemates", "roommates", "kids", "children", "friends"})) return {"Hi all,", "", false, true};
    // isCloseRelation decides which readers get a bare "Hi," with no closing line.
    if (isCloseRelation(noun)) return {"Hi,", "", false, true};
    // Someone the writer knows by a name only they can fill in: "my landlord", "my boss".
    if (words.size() == 2 && isOneOf(noun, {"landlord", "landlady", "boss", "manager", "teacher", "tutor", "coach", "supervisor", "neighbour",
                                            "neighbor", "doctor", "agent"}))
        return {"Hi " + placeholder(capitalised(noun) + "'s Name") + ",", "", false, true};
    // Named roles fit only as exactly two words ("my landlord"), which gives a greeting with a
    // name placeholder built from the capitalised noun. "my new landlord", and every other reader
    // of the writer's own, ends here with a default frame.
    return {};
}

// What is asked about, without how: "credit vs debit card briefly" is "the difference between credit and debit card",
// "compound interest with an example of £500" is "compound interest".
std::string plainSubject(const std::string& subject) {
    // Each "with an example"-style phrase is cut together with everything after it. The manner
    // words below are cut only from the end.
    std::string plain = subject;
    for (std::string_view how : {" with an example", " with examples", " using an example", " with a worked example"}) {
        if (const std::size_t at = lowerAscii(plain).find(how); at != std::string::npos) plain.erase(at);
    }
    // The loop repeats until a pass cuts nothing, because the words are tried in a fixed order.
    // "what APR is briefly please" loses " please" on the first pass and " briefly" only on the
    // second.
    for (bool cut = true; cut;) {
        cut = false;
        for (std::string_view how : {" briefly", " simply", " quickly", " in simple terms", " in plain words", " in plain english",
                                     " in a nutshell", " please"}) {
            if (lowerAscii(plain).ends_with(how)) {
                plain.erase(plain.size() - how.size());
                cut = true;
            }
        }
    }
    const std::string lower = lowerAscii(plain);
    // Exactly one " vs " is needed; two or more leave the subject as it is. "credit vs debit card
    // briefly" becomes "credit vs debit card" and then "the difference between credit and debit
    // card".
    if (const std::size_t vs = lower.find(" vs "); vs != std::string::npos && lower.find(" vs ", vs + 1) == std::string::npos)
        return "the difference between " + plain.substr(0, vs) + " and " + plain.substr(vs + 4);
    return plain;
}

// Tries three things in order: reasons given with a why-question (through whyExplained), a
// labelled list of reasons (through listedReasons), then a text from kKnown. It returns empty when
// none of them fits.
std::string writtenExplanation(const Writer& w, const std::string& subject, const std::string& reader) {
    // The reasons given after the question: "...: signal failure at Didcot, delays", "... (energy and ingredient costs)".
    std::string question = subject;
    std::vector<std::string> facts;
    std::size_t reasonsAt = std::string::npos;
    std::string_view lead;
    // "why the café is closing early, because of staff shortages", "..., citing staff shortages and a trial".
    // The reasons follow a colon or a dash: "why the rent will be late: my wages were paid late because of ...", whose own
    // "because" is part of the reason.
    const std::size_t colon = std::min(subject.find(": "), subject.find(" - "));
    if (lowerAscii(subject).starts_with("why ")) {
        // The earliest marker wins, and on a tie the one listed first wins. A comma form starts
        // one character before its bare form, so ", because of " keeps the comma out of the
        // question, and " because of " beats " because " at the same place.
        for (std::string_view marker : {", because of ", " because of ", ", because ", " because ", ", citing ", " citing ", ", due to ",
                                        " due to ", ", owing to ", " owing to "}) {
            if (const std::size_t at = lowerAscii(subject).find(marker); at < reasonsAt && at < colon) {
                reasonsAt = at;
                lead = marker;
            }
        }
    }
    if (reasonsAt != std::string::npos) {
        question = subject.substr(0, reasonsAt);
        const std::string reasons = subject.substr(reasonsAt + lead.size());
        // A plain "because" introduces a clause, so what follows is kept whole as one reason.
        // "because of", "citing", "due to" and "owing to" introduce noun phrases, which listPieces
        // splits into facts.
        facts = lead.find("because ") != std::string_view::npos && !lead.ends_with("of ") ? std::vector<std::string>{reasons}
                                                                                           : listPieces(reasons);
    } else if (const std::size_t comma = subject.find(", ");
               colon == std::string::npos && comma != std::string::npos && lowerAscii(subject).starts_with("why ") &&
               isCauseClause(subject.substr(comma + 2)) && wordsOf(subject.substr(comma + 2), 3).size() >= 3) {
        // "why I'm leaving my job, I've been offered a place on a course": the reason, said after a comma.
        question = subject.substr(0, comma);
        facts = {subject.substr(comma + 2)};
    } else if (colon != std::string::npos) {
        question = subject.substr(0, colon);
        // "... to an app. Reasons: a, b, c": the reasons named as such are told one by one.
        for (std::string_view label : {". reasons", ". the reasons are", ". the reasons", " reasons", " because"}) {
            if (!lowerAscii(question).ends_with(label) || !lowerAscii(question).starts_with("why ")) continue;
            std::string statement = trimmed(question.substr(4, question.size() - 4 - label.size()));
            std::vector<std::string> reasons = listPieces(subject.substr(colon + 2));
            for (std::string& reason : reasons) {
                while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
            }
            std::erase_if(reasons, [](const std::string& reason) { return reason.empty(); });
            if (reasons.size() >= 2) return listedReasons(w, statement, reasons, reader);
            break;
        }
        // Skips two characters after ": " and three after " - ".
        const std::string given = subject.substr(colon + (subject.compare(colon, 2, ": ") == 0 ? 2 : 3));
        // "fuel and packaging costs rose" is one cause, not fuel and a sentence.
        facts = given.find_first_of(",;") == std::string::npos && isCauseClause(given) ? std::vector<std::string>{given} : listPieces(given);
    } else if (const std::size_t open = subject.find(" ("); open != std::string::npos && subject.ends_with(")")) {
        question = subject.substr(0, open);
        // "(a new warehouse in Nottingham, temporary)": the cause, and how long it lasts; "energy and ingredient costs" is one cause.
        facts = piecesOf(subject.substr(open + 2, subject.size() - open - 3), ", ");
    }
    // Trailing full stops and closing brackets are stripped so the later joins and sentences get
    // bare phrases. Blank facts are then dropped.
    for (std::string& fact : facts) {
        while (!fact.empty() && (fact.back() == '.' || fact.back() == ')')) fact.pop_back();
    }
    std::erase_if(facts, [](const std::string& fact) { return trimmed(fact).empty(); });
    // Any text from whyExplained is the answer. It is empty for questions that are not "why"
    // questions and for questions with no facts.
    if (std::string why = whyExplained(w, question, facts, reader); !why.empty()) return why;
    // What a thing is, or how it works: from what this model knows.
    const std::string plain = plainSubject(subject);
    const std::string lower = lowerAscii(plain);
    const bool why = lower.starts_with("why ");
    // A subject of more than three words that does not open like a question is not a term to
    // explain, so no known text is tried. A bare term such as "compound interest" or "ISA" goes on
    // to the lookup.
    if (!why && !opensWith(lower, {"what ", "how ", "the difference ", "difference "}) && lower.find(' ') != std::string::npos &&
        wordsOf(lower, 6).size() > 3)
        return {};
    const std::vector<Word> words = wordsOf(plain, 40);
    // names is true when any word of the plain subject exactly equals a word of the group. There
    // is no stemming, so each group lists every form it accepts.
    const auto names = [&](std::initializer_list<std::string_view> group) {
        return std::any_of(words.begin(), words.end(), [&](const Word& word) {
            return std::find(group.begin(), group.end(), word.lower) != group.end();
        });
    };
    // "the difference between a will and a power of attorney": only a text that speaks of both.
    std::vector<std::string> compared;
    // For "the difference between a will and a power of attorney", the sides are "a will" and "a
    // power of attorney", and the last word of each ("will", "attorney") is kept. Only the first "
    // and " divides them.
    if (const std::size_t between = lower.find("difference between "); between != std::string::npos) {
        const std::string sides = lower.substr(between + 19);
        if (const std::size_t and_ = sides.find(" and "); and_ != std::string::npos) {
            for (const std::string& side : {sides.substr(0, and_), sides.substr(and_ + 5)}) {
                const std::vector<Word> sideWords = wordsOf(side, 8);
                if (!sideWords.empty()) compared.push_back(sideWords.back().lower);
            }
        }
    }
    for (const Known& known : kKnown) {
        // An entry is passed over for a why-question when its text does not answer why, and also
        // when any of its groups is not named.
        if ((why && !known.answersWhy) || !std::all_of(known.groups.begin(), known.groups.end(), names)) continue;
        const std::string lowerText = lowerAscii(known.text);
        // Each compared word must appear in the text with a space on both sides, or open the text.
        // So an entry that does not speak of both sides of a difference is skipped even when its
        // groups fit; a word followed directly by punctuation does not count.
        if (std::any_of(compared.begin(), compared.end(), [&](const std::string& side) {
                return lowerText.find(" " + side + " ") == std::string::npos && !lowerText.starts_with(side + " ");
            }))
            continue;
        std::string text(known.text);
        // byText chooses "scam text message" only when a text word is named and no email word is.
        // "phishing" in the subject takes precedence over both.
        const bool byText = names({"text", "texts", "sms"}) && !names({"email", "emails"});
        // The example is computed from the whole prompt in the plan, not from the plain subject,
        // so figures given in a later sentence are found too.
        text = fill(std::move(text), "example", compoundExample(w.plan().prompt));
        text = fill(std::move(text), "scam", names({"phishing"}) ? "phishing email" : byText ? "scam text message" : "scam message");
        // The asked-term check runs on the filled text. An entry that does not mention every word
        // of the term is passed over, and the loop moves on to later entries.
        if (!speaksOf(lowerAscii(text), askedTerm(lower))) continue;
        // "... with an example of £1,000 at 5%": the example is in the text, not the heading.
        std::string heading = subject;
        // "... when you rent a flat. It's for my son, who ...": whom it is for shapes the text and is not its heading.
        if (const std::vector<std::string> sentences = sentencesOf(heading); sentences.size() > 1) heading = sentences.front();
        while (!heading.empty() && heading.back() == '.') heading.pop_back();
        if (const std::size_t example = lowerAscii(heading).find(" with an example"); example != std::string::npos) heading.erase(example);
        while (!heading.empty() && (heading.back() == ',' || heading.back() == ' ')) heading.pop_back();
        // The heading is in Markdown bold, followed by the text and then the plan's details as one
        // paragraph, all separated by blank lines.
        std::vector<std::string> parts{"**" + capitalised(heading) + "**", text};
        if (!w.plan().details.empty()) parts.push_back(joined(w.plan().details, " "));
        return joined(parts, "\n\n");
    }
    // No entry passed every check, so the caller gets an empty string.
    return {};
}

}  // namespace penloom::platform::draftbench::local
